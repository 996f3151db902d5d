#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// The Chinese characters read as a pinyin syllable with its tone, and the stroke count of a character.
// The data is the resource "Text/pinyin": lines "ni3 你拟…" (a syllable, its tone digit 1 to 5 and its
// characters in the dictionary's order, most frequent first) and "= 7 你…" (a stroke count and its
// characters); "#" starts a comment line.
class ChineseDictionary {
public:
    static constexpr const char* kResourcePath = "Text/pinyin";

    // The current device's dictionary, read from its resources on first use; an empty one (with an
    // error line) when the resource is missing.
    static const ChineseDictionary& Current();
    // Reads the text of the resource; lines that are neither kind are skipped.
    static std::shared_ptr<const ChineseDictionary> Parse(std::string_view text);

    // The characters of a syllable followed by one tone digit ("ni3"), one UTF-8 character each, in
    // the dictionary's order; empty when the text is not a syllable with a tone.
    const std::vector<std::string>& CharactersOf(std::string_view syllableWithTone) const;
    // 0 for a character the dictionary does not hold (or a text that is not one character).
    int32_t StrokesOf(std::string_view character) const;
    size_t SyllableCount() const { return m_Syllables.size(); }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> m_Syllables;
    std::unordered_map<char32_t, int32_t> m_Strokes;
};

}  // namespace platform
