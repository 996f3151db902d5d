/*
 * Turns a list of named floats into text in braces or into JSON, field by field.
 */
#include "navmesh/ar/RecordText.h"

#include "platform/json/Json.h"
#include "platform/text/NumberFormat.h"

namespace Brightwarp {

std::string RecordText(const char* heading, RecordFields fields) {
    std::string text = std::string(heading) + " {\n";
    // A field X of 1 gives the line "  X: 1"; an empty list leaves just the heading and the
    // braces.
    for (const auto& [name, value] : fields) {
        text += std::string("  ") + name + ": " + platform::text::FormatNumber(value) + "\n";
    }
    return text + "}\n";
}

std::string RecordJson(RecordFields fields) {
    platform::json::OrderedJson json = platform::json::OrderedJson::object();
    for (const auto& [name, value] : fields) {
        json[name] = value;
    }
    return json.dump(4);
}

}  // namespace Brightwarp
