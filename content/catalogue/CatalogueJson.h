#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace tessel::catalogue_json {

// Text members of catalogue records: a missing or null member is no text; no text is written as null.
inline void ReadText(platform::json::JsonReader& reader, std::string_view key, std::string& field) {
    reader.Read(key, field);
}

inline void WriteText(platform::json::OrderedJsonWriter& writer, std::string_view key,
                      const std::string& value) {
    if (value.empty()) {
        writer.Write(key, platform::json::OrderedJson(nullptr));
    } else {
        writer.Write(key, value);
    }
}

}  // namespace tessel::catalogue_json
