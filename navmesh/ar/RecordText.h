#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace Brightwarp {

// The text forms of the small position and rotation records: a heading with one "  name: value"
// line per field, and the fields as pretty-printed JSON. Numbers in general format.
using RecordFields = std::initializer_list<std::pair<const char*, float>>;
std::string RecordText(const char* heading, RecordFields fields);
std::string RecordJson(RecordFields fields);

}  // namespace Brightwarp
