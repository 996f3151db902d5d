// Wraps PCRE2 so that callers see matches as owned strings and byte offsets. The constructor
// compiles the pattern once, and the searching methods all go through MatchAt, which runs one
// search from a given offset and copies the groups out. Matches repeats that search from the end
// of the previous match, while FullMatch adds anchoring options to a single search. The code unit
// width has to be defined before pcre2.h is included, because it selects the 8-bit functions used
// here.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/text/Regex.h"

#include <pcre2.h>

#include <stdexcept>

namespace platform::text {

// Owns the compiled pattern. Freeing a null code does nothing, so the destructor also suits a
// constructor that throws after a failed compile.
struct Regex::Compiled {
    pcre2_code* code = nullptr;
    ~Compiled() { pcre2_code_free(code); }
};

namespace {

pcre2_compile_context* LineFeedOnly() {
    // Built on the first call and then shared by every pattern for the life of the process.
    static pcre2_compile_context* context = [] {
        pcre2_compile_context* c = pcre2_compile_context_create(nullptr);
        pcre2_set_newline(c, PCRE2_NEWLINE_LF);
        return c;
    }();
    return context;
}

}  // namespace

Regex::Regex(std::string_view pattern) : m_Compiled(std::make_unique<Compiled>()) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    m_Compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                     PCRE2_UTF | PCRE2_UCP, &error, &errorOffset, LineFeedOnly());
    if (!m_Compiled->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof(message));
        throw std::invalid_argument("bad pattern at " + std::to_string(errorOffset) + ": " +
                                    reinterpret_cast<const char*>(message));
    }
}

Regex::~Regex() = default;
// Moving leaves the source without a Compiled, and MatchAt dereferences it unchecked, so a
// moved-from Regex may only be destroyed or assigned to.
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

// Takes the whole text plus a start offset instead of a shortened view, so lookbehind and ^ still
// see what precedes start, and offsets count from the beginning of the text. Errors such as
// invalid UTF-8 are negative counts and give no match, just like a plain failure to match.
std::optional<Regex::Match> Regex::MatchAt(std::string_view text, size_t start, uint32_t options) const {
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(m_Compiled->code, nullptr);
    const int count = pcre2_match(m_Compiled->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                  start, options, data, nullptr);
    std::optional<Match> match;
    if (count > 0) {
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        match.emplace();
        match->offset = ovector[0];
        for (int i = 0; i < count; ++i) {
            // A group that took no part can precede one that did: (a)|(b) on "b" leaves group 1
            // unset and sets group 2.
            if (ovector[2 * i] == PCRE2_UNSET) {
                match->groups.emplace_back();
            } else {
                match->groups.emplace_back(text.substr(ovector[2 * i], ovector[2 * i + 1] - ovector[2 * i]));
            }
        }
        // The count stops after the last group that took part. For (a)|(b) on "a" it is 2, so the
        // list is padded to 3 and callers can index every group of the pattern.
        uint32_t groups = 0;
        pcre2_pattern_info(m_Compiled->code, PCRE2_INFO_CAPTURECOUNT, &groups);
        match->groups.resize(groups + 1);
    }
    pcre2_match_data_free(data);
    return match;
}

std::vector<Regex::Match> Regex::Matches(std::string_view text) const {
    std::vector<Match> matches;
    size_t start = 0;
    // The end of the text is itself a valid start, since an empty match can occur there.
    while (start <= text.size()) {
        std::optional<Match> match = MatchAt(text, start, 0);
        if (!match) {
            break;
        }
        const size_t end = match->offset + match->groups[0].size();
        // An empty match moves on by one whole character so the search always advances.
        size_t next = end;
        if (end == match->offset) {
            // Continuation bytes are skipped because PCRE2 refuses a start inside a UTF-8
            // character, which would end the loop early.
            next = end + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
                ++next;
            }
        }
        matches.push_back(std::move(*match));
        start = next;
    }
    return matches;
}

std::optional<Regex::Match> Regex::FirstMatch(std::string_view text) const {
    return MatchAt(text, 0, 0);
}

bool Regex::FullMatch(std::string_view text) const {
    // Anchoring inside the search makes PCRE2 backtrack until the end is reached: a|ab on "ab"
    // gives up "a" and takes "ab".
    return MatchAt(text, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED).has_value();
}

}  // namespace platform::text
