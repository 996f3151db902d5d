/*
 * Fills the indexed placeholders of a format text with its arguments. CompositeParser walks the
 * text once, copying literals and handing each placeholder's spec to FormatArg::ToText, which
 * picks the name, the text or the number format. A failure anywhere ends the parse without a
 * value, so no half-filled text gets out; FormatList turns that into a logged error and the
 * unchanged format text.
 */
#include "platform/text/Format.h"

#include "platform/log/Log.h"

namespace platform::text {
namespace {

// Both limits are exclusive and also keep ReadNumber within int: the largest step is 999999 * 10 +
// 9.
constexpr int kMaxIndex = 1000000;
constexpr int kMaxWidth = 1000000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// m_Pos is the next unread character throughout. The format and the arguments are only viewed, so
// both must outlive the parser.
class CompositeParser {
public:
    CompositeParser(std::string_view format, std::span<const FormatArg> args)
        : m_Format(format), m_Args(args) {}

    std::optional<std::string> Run() {
        std::string out;
        while (m_Pos < m_Format.size()) {
            char c = m_Format[m_Pos++];
            // A closing brace met here belongs to no placeholder, so it must be doubled. In
            // "{{{0}}}" the first pair gives "{", AppendItem consumes "{0}" and the last pair
            // gives "}".
            if (c == '}') {
                if (Peek() != '}') {
                    return std::nullopt;
                }
                ++m_Pos;
                out += '}';
            } else if (c == '{') {
                if (Peek() == '{') {
                    ++m_Pos;
                    out += '{';
                } else if (!AppendItem(out)) {
                    return std::nullopt;
                }
            } else {
                out += c;
            }
        }
        return out;
    }

private:
    // The end of the text reads as '\0', which matches none of the syntax characters, so callers
    // need no bounds check of their own.
    char Peek() const { return m_Pos < m_Format.size() ? m_Format[m_Pos] : '\0'; }
    void SkipSpaces() {
        while (Peek() == ' ') {
            ++m_Pos;
        }
    }
    std::optional<int> ReadNumber(int limit) {
        if (!IsDigit(Peek())) {
            return std::nullopt;
        }
        int value = 0;
        while (IsDigit(Peek())) {
            value = value * 10 + (m_Format[m_Pos++] - '0');
            if (value >= limit) {
                return std::nullopt;
            }
        }
        return value;
    }

    // Starts just after the opening brace and leaves m_Pos after the closing one. The parts are
    // read in fixed order: index, width, spec. No spaces are skipped before the index, so "{ 0}"
    // fails.
    bool AppendItem(std::string& out) {
        auto index = ReadNumber(kMaxIndex);
        if (!index || *index >= static_cast<int>(m_Args.size())) {
            return false;
        }
        SkipSpaces();
        int width = 0;
        bool leftAlign = false;
        if (Peek() == ',') {
            ++m_Pos;
            SkipSpaces();
            if (Peek() == '-') {
                leftAlign = true;
                ++m_Pos;
            }
            auto w = ReadNumber(kMaxWidth);
            if (!w) {
                return false;
            }
            width = *w;
            SkipSpaces();
        }
        std::string_view spec;
        if (Peek() == ':') {
            size_t start = ++m_Pos;
            // Stops at either brace, so an opening brace inside a spec fails the check for '}'
            // that follows.
            while (m_Pos < m_Format.size() && m_Format[m_Pos] != '}' && m_Format[m_Pos] != '{') {
                ++m_Pos;
            }
            spec = m_Format.substr(start, m_Pos - start);
        }
        if (Peek() != '}') {
            return false;
        }
        ++m_Pos;
        auto text = m_Args[static_cast<size_t>(*index)].ToText(spec);
        if (!text) {
            return false;
        }
        // The width is a minimum and never cuts: 42 in width 5 gets three spaces, "long" in width
        // 2 gets none.
        size_t padding =
            static_cast<size_t>(width) > text->size() ? static_cast<size_t>(width) - text->size() : 0;
        if (!leftAlign) {
            out.append(padding, ' ');
        }
        out += *text;
        if (leftAlign) {
            out.append(padding, ' ');
        }
        return true;
    }

    std::string_view m_Format;
    std::span<const FormatArg> m_Args;
    size_t m_Pos = 0;
};

}  // namespace

std::optional<std::string> FormatArg::ToText(std::string_view spec) const {
    switch (m_Kind) {
        case Kind::Text:
            return std::string(m_Text);
        case Kind::Number:
            return TryFormatNumber(m_Number, spec);
        case Kind::Enum: {
            bool byName = spec.empty() || spec == "G" || spec == "g" || spec == "F" || spec == "f";
            if (byName && m_HasName) {
                return std::string(m_Text);
            }
            // An unnamed value drops the name specifiers, since the number formatter would read
            // "F" as fixed decimals and print 7 as "7.00".
            return TryFormatNumber(m_Number, byName ? std::string_view{} : spec);
        }
    }
    return std::nullopt;
}

std::optional<std::string> TryFormatList(std::string_view format, std::span<const FormatArg> args) {
    return CompositeParser(format, args).Run();
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    if (auto text = TryFormatList(format, args)) {
        return *text;
    }
    Log::Error("Invalid format text \"" + std::string(format) + "\" for " + std::to_string(args.size()) +
               " argument(s)");
    return std::string(format);
}

}  // namespace platform::text
