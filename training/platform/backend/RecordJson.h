#pragma once

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace Mindloft::REST::Data {

// Backend records are read by the exact member name: unknown members are ignored, missing ones keep
// the record's defaults.
class RecordReader : public platform::json::JsonReader {
public:
    explicit RecordReader(const platform::json::Json& json)
        : platform::json::JsonReader(json, platform::json::NameMatch::Exact) {}
};

// Absent nested records and lists are left out, so that a record read back equals the one written.
using platform::json::Omit;
using RecordWriter = platform::json::OrderedJsonWriter;

}  // namespace Mindloft::REST::Data
