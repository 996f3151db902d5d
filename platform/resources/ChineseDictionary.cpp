/*
 * Parses the dictionary text into two maps, syllable to characters and character to stroke count,
 * and answers lookups from them. Current loads the text on first use and keeps the parsed result
 * in a per-device slot; Parse does the work and needs no device. Lookups that find nothing return
 * an empty list or 0 rather than failing.
 */
#include "platform/resources/ChineseDictionary.h"

#include <charconv>

#include "platform/core/PerDevice.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/text/Utf8Encoding.h"

namespace platform {
namespace {

PerDevice<std::shared_ptr<const ChineseDictionary>> gDictionary;

// "ni3": letters a to z, then one tone digit.
bool IsSyllableWithTone(std::string_view text) {
    if (text.size() < 2 || text.back() < '1' || text.back() > '5') {
        return false;
    }
    for (char c : text.substr(0, text.size() - 1)) {
        if (c < 'a' || c > 'z') {
            return false;
        }
    }
    return true;
}

std::vector<std::string> CharactersIn(std::string_view text) {
    std::vector<std::string> characters;
    for (char32_t c : text::Utf8ToUtf32(text)) {
        std::string one;
        text::AppendUtf8(one, c);
        characters.push_back(std::move(one));
    }
    return characters;
}

}  // namespace

const ChineseDictionary& ChineseDictionary::Current() {
    std::shared_ptr<const ChineseDictionary>& dictionary = gDictionary.Get();
    if (!dictionary) {
        std::optional<std::string> text = Resources::LoadText(kResourcePath);
        if (!text) {
            Log::Error(std::string("The Chinese character dictionary is missing: ") + kResourcePath);
        }
        // A missing resource is parsed as empty text, and that empty dictionary is kept, so the
        // error is logged once per device and not on each call.
        dictionary = Parse(text.value_or(""));
    }
    return *dictionary;
}

std::shared_ptr<const ChineseDictionary> ChineseDictionary::Parse(std::string_view text) {
    auto dictionary = std::make_shared<ChineseDictionary>();
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; find then gives npos and the remaining text becomes
        // empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t space = line.find(' ');
        if (line.empty() || line.front() == '#' || space == std::string_view::npos) {
            continue;
        }
        const std::string_view head = line.substr(0, space);
        std::string_view rest = line.substr(space + 1);
        if (head == "=") {
            // For "= 7 你" the head is "=", rest is "7 你" and split is 1, so 7 is stored for 你. A
            // count that doesn't start with a number, as in "= x 拟", skips the line.
            const size_t split = rest.find(' ');
            int32_t strokes = 0;
            if (split == std::string_view::npos ||
                std::from_chars(rest.data(), rest.data() + split, strokes).ec != std::errc()) {
                continue;
            }
            for (char32_t c : text::Utf8ToUtf32(rest.substr(split + 1))) {
                dictionary->m_Strokes[c] = strokes;
            }
        } else if (IsSyllableWithTone(head)) {
            // A syllable listed again replaces its earlier characters instead of adding to them.
            dictionary->m_Syllables[std::string(head)] = CharactersIn(rest);
        }
    }
    return dictionary;
}

const std::vector<std::string>& ChineseDictionary::CharactersOf(std::string_view syllableWithTone) const {
    // Static, so the reference returned for an unknown syllable stays valid after the call.
    static const std::vector<std::string> kNone;
    auto found = m_Syllables.find(syllableWithTone);
    return found == m_Syllables.end() ? kNone : found->second;
}

int32_t ChineseDictionary::StrokesOf(std::string_view character) const {
    const std::u32string code = text::Utf8ToUtf32(character);
    // Counts code points, not bytes: 你 takes three bytes but is one character.
    if (code.size() != 1) {
        return 0;
    }
    auto found = m_Strokes.find(code.front());
    return found == m_Strokes.end() ? 0 : found->second;
}

}  // namespace platform
