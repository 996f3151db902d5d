#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessel {

// Reads comma-separated files into records: one map from column name to value per data line.
//
// Lines break at CR LF, LF CR, LF or CR. The first line names the columns. A comma separates fields
// only when an even number of double quotes follows it on its line, so a quoted field keeps its commas.
// Each value loses its leading and trailing double quotes and becomes a 32-bit integer when it reads as
// one, else a float (read the same way on every device, with "." as the decimal point), else the text.
// Lines whose first field is empty are skipped; fields beyond the header are ignored.
class CSVReader {
public:
    using Value = std::variant<int32_t, float, std::string>;
    using Record = std::map<std::string, Value>;

    static constexpr char TRIM_CHARS = '"';

    // The records of the file; nothing (and `error` set) when the file cannot be read.
    static std::optional<std::vector<Record>> Read(const std::filesystem::path& path,
                                                   std::string* error = nullptr);
    // The records of a file's text.
    static std::vector<Record> Parse(std::string_view text);

    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitFields(std::string_view line);
    static Value ParseValue(std::string_view field);
};

}  // namespace tessel
