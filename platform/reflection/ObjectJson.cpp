/*
 * Converts whole objects to and from JSON by looping over their class's fields. Nested records
 * recurse: a field's JSON operation calls the overload taking a ClassInfo and an address, which
 * wraps them in an ObjectRef and enters the same loop again.
 */
#include "platform/reflection/ObjectJson.h"

#include "platform/reflection/ClassInfo.h"

namespace platform::reflection {

namespace {

// A free-standing reference to a record, for walking nested records field by field.
ObjectRef RecordAt(const ObjectRef& owner, const ClassInfo& type, void* address) {
    return owner.Inner(address, type);
}

}  // namespace

json::OrderedJson ToJson(const ObjectRef& object) {
    // Starts as an object, so a dead reference or a class without written fields gives {} rather
    // than null.
    json::OrderedJson out = json::OrderedJson::object();
    if (!object.IsAlive()) {
        return out;
    }
    for (const FieldInfo* field : object.Class()->Fields()) {
        if (field->IsSerialised()) {
            out[field->Name()] = field->ToJson(object);
        }
    }
    return out;
}

json::OrderedJson ToJson(const ClassInfo& type, const void* address) {
    // The empty owner has no life block, so the record counts as alive whenever its address is not
    // null. The const_cast only suits ObjectRef; the field getters take the address back as const.
    return ToJson(RecordAt(ObjectRef(), type, const_cast<void*>(address)));
}

int ReadJson(const ObjectRef& object, const json::OrderedJson& from) {
    if (!object.IsAlive() || !from.is_object()) {
        return 0;
    }
    int written = 0;
    for (const FieldInfo* field : object.Class()->Fields()) {
        auto member = from.find(field->Name());
        if (member != from.end() && field->FromJson(object, *member)) {
            // A nested record adds one, however many of its own members were written.
            ++written;
        }
    }
    return written;
}

int ReadJson(const ClassInfo& type, void* address, const json::OrderedJson& from) {
    return ReadJson(RecordAt(ObjectRef(), type, address), from);
}

}  // namespace platform::reflection
