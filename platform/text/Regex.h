#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// A regular expression over UTF-8 text (PCRE2 syntax) with Unicode character classes (\w, \d of
// every script) and a line feed as the only newline, so `.` matches a carriage return.
class Regex {
public:
    // One match: group 0 is the whole match; a group that took no part is empty.
    struct Match {
        std::vector<std::string> groups;
        size_t offset = 0;
    };

    // Throws std::invalid_argument with the compiler's message for a malformed pattern.
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    // Every non-overlapping match, in text order.
    std::vector<Match> Matches(std::string_view text) const;
    std::optional<Match> FirstMatch(std::string_view text) const;
    bool IsMatch(std::string_view text) const { return FirstMatch(text).has_value(); }
    // True when the whole text matches.
    bool FullMatch(std::string_view text) const;

private:
    std::optional<Match> MatchAt(std::string_view text, size_t start, uint32_t options) const;

    struct Compiled;
    std::unique_ptr<Compiled> m_Compiled;
};

}  // namespace platform::text
