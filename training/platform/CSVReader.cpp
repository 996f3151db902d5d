/*
 * Turns CSV text into typed records in stages: the text is cut into lines, each line into fields,
 * and each field into a value stored under its column name. The cutting stages return views into
 * the input, so that text must outlive them; finished records own copies.
 */
#include "training/platform/CSVReader.h"

#include <fstream>
#include <sstream>

#include "platform/text/NumberParse.h"

namespace tessel {

std::optional<std::vector<CSVReader::Record>> CSVReader::Read(const std::filesystem::path& path,
                                                              std::string* error) {
    // Binary mode keeps line break characters as they are in the file, leaving them to SplitLines
    // on every platform.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) {
            *error = "cannot open " + path.string();
        }
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        if (error) {
            *error = "cannot read " + path.string();
        }
        return std::nullopt;
    }
    // An empty file is not an error: it gives an empty list, not nullopt.
    return Parse(content.str());
}

std::vector<CSVReader::Record> CSVReader::Parse(std::string_view text) {
    std::vector<Record> records;
    std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() <= 1) {
        return records;
    }
    std::vector<std::string_view> header = SplitFields(lines[0]);
    for (size_t lineIndex = 1; lineIndex < lines.size(); ++lineIndex) {
        std::vector<std::string_view> fields = SplitFields(lines[lineIndex]);
        if (fields.empty() || fields[0].empty()) {
            continue;
        }
        Record record;
        // A short line simply lacks its last columns, so look them up with care. Where a column
        // name occurs twice, the later field wins.
        for (size_t i = 0; i < header.size() && i < fields.size(); ++i) {
            record.insert_or_assign(std::string(header[i]), ParseValue(fields[i]));
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        // Two equal characters are two breaks, so "\n\n" yields a blank line between them. Text
        // ending in a break yields a last empty line, which Parse skips.
        lines.push_back(text.substr(start, i - start));
        // A CR LF or LF CR pair is one break.
        bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
        i += pair ? 2 : 1;
        start = i;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
    // Counts quotes first, then counts down while scanning. In `1,"Ann, B",x` the first comma has
    // 2 quotes left and splits, the one after Ann has 1 and does not, and the last has 0 and
    // splits.
    size_t quotesLeft = 0;
    for (char c : line) {
        quotesLeft += c == '"' ? 1 : 0;
    }
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesLeft;
        } else if (line[i] == ',' && quotesLeft % 2 == 0) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

CSVReader::Value CSVReader::ParseValue(std::string_view field) {
    while (!field.empty() && field.front() == TRIM_CHARS) {
        field.remove_prefix(1);
    }
    while (!field.empty() && field.back() == TRIM_CHARS) {
        field.remove_suffix(1);
    }
    // The integer has to be tried first, since the float parser would accept "7" too.
    if (auto integer = platform::text::TryParseInt32(field)) {
        return *integer;
    }
    if (auto number = platform::text::TryParseFloat(field)) {
        return *number;
    }
    return std::string(field);
}

}  // namespace tessel
