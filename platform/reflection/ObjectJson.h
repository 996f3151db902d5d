#pragma once

#include "platform/json/Json.h"
#include "platform/reflection/ObjectRef.h"

namespace platform::reflection {

class ClassInfo;

// An object as JSON by field name: every written field of its table (inherited ones first), nested
// records as nested objects, enumerations as numbers. Callbacks and handles are not written.
json::OrderedJson ToJson(const ObjectRef& object);
json::OrderedJson ToJson(const ClassInfo& type, const void* address);

// Overwrites the fields the JSON object names; the others keep their values, and a member whose
// value does not fit its field (a text for a number, a number out of range) is passed over. Answers
// how many fields were written (0 also for JSON that is no object or an object that is gone).
int ReadJson(const ObjectRef& object, const json::OrderedJson& from);
int ReadJson(const ClassInfo& type, void* address, const json::OrderedJson& from);

}  // namespace platform::reflection
