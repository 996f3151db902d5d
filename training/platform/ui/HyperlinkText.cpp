/*
 * Finds each configured phrase in the label's text, builds a Hyperlink with one entry per word,
 * and logs whether a press falls on one. Awake fetches the label and Start builds the links, which
 * OnPointerDown then reads. Indices are counted in code points throughout. The stored layout data
 * does not follow later changes: after new label text or phrases, CalculateLinkBounds has to run
 * again.
 */
#include "training/platform/ui/HyperlinkText.h"

#include <string_view>

#include "platform/events/PointerEventData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "training/platform/shell/DebugLogger.h"

namespace Mindloft::UI {
namespace {

std::u32string CodePoints(const std::string& text) {
    std::u32string points;
    // Decoding gives one element per code point, so an index into the result also serves for the
    // layout's character list; a byte offset would drift after a multi-byte character.
    for (size_t offset : platform::ui::utf8::CodePointOffsets(text)) {
        points.push_back(platform::ui::utf8::Decode(text, offset));
    }
    return points;
}

std::vector<std::u32string> SplitAtSpaces(const std::u32string& phrase) {
    std::vector<std::u32string> words;
    size_t start = 0;
    // With `<=` a phrase that ends in a space yields a last, empty word; "go on  go" yields "go",
    // "on", "" and "go".
    while (start <= phrase.size()) {
        const size_t space = phrase.find(U' ', start);
        const size_t end = space == std::u32string::npos ? phrase.size() : space;
        words.push_back(phrase.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The line of a character: the last line that starts at or before it, so a line's first character
// belongs to its own line; an empty record when no line does.
platform::ui::TextLine LineOf(const platform::ui::Text::Layout& layout, int32_t index) {
    // Needs the lines ordered by their start: with starts 0, 9 and 18, index 14 passes over 18 and
    // gives the line at 9.
    for (auto line = layout.lines.rbegin(); line != layout.lines.rend(); ++line) {
        if (line->startCharIdx <= index) {
            return *line;
        }
    }
    return {};
}

}  // namespace

void HyperlinkText::Awake() {
    _label = entity()->GetComponent<platform::ui::Text>();
}

void HyperlinkText::Start() {
    CalculateLinkBounds();
}

void HyperlinkText::CalculateLinkBounds() {
    if (_links.empty() || !_label) {
        return;
    }
    const platform::ui::Text::Layout layout = _label->GenerateLayout();
    const std::u32string text = CodePoints(_label->GetText());
    auto makeChar = [&](size_t index) {
        HyperlinkChar character;
        character.Label = _label;
        character.Canvas = _canvas;
        character.Index = static_cast<int32_t>(index);
        character.Char = index < text.size() ? text[index] : U'\0';
        if (index < layout.characters.size()) {
            character.CharInfo = layout.characters[index];
        }
        character.LineInfo = LineOf(layout, character.Index);
        return character;
    };

    _hyperlinks.clear();
    for (const std::string& phrase : _links) {
        const std::u32string linkText = CodePoints(phrase);
        // Only the first occurrence of a phrase in the label becomes a link.
        const size_t start = text.find(linkText);
        if (linkText.empty() || start == std::u32string::npos) {
            continue;
        }
        Hyperlink link;
        link.Text = phrase;
        const std::vector<std::u32string> words = SplitAtSpaces(linkText);
        // Each word is searched after the one before it, so a word that occurs twice in the phrase
        // gets the box of its own occurrence.
        size_t from = start;
        for (size_t w = 0; w < words.size(); ++w) {
            if (words[w].empty()) {
                continue;  // two spaces in a row: no word between them
            }
            const size_t first = text.find(words[w], from);
            const bool lastWord = w + 1 == words.size();
            // The last word ends on its own last character, the others on the space behind them:
            // "Terms" at 9 runs to 9 + 5 = 14, a closing "Use" at 18 to 18 + 3 - 1 = 20.
            const size_t last = first + words[w].size() - (lastWord ? 1 : 0);
            link.Words.push_back({_label, makeChar(first), makeChar(last)});
            from = first + words[w].size();
        }
        _hyperlinks.push_back(std::move(link));
    }
}

glm::vec2 HyperlinkText::ToLinkSpace(glm::vec3 worldPoint) const {
    return UI::ToLinkSpace(_canvas.Get(), worldPoint);
}

void HyperlinkText::OnPointerDown(platform::events::PointerEventData& eventData) {
    const glm::vec2 position = ToLinkSpace(eventData.WorldPosition());
    tessel::DebugLogger::Log("Down: " + DescribePosition(position));
    for (const Hyperlink& link : _hyperlinks) {
        // The loop goes on after a hit, so each link that holds the position is logged.
        if (link.Contains(position)) {
            tessel::DebugLogger::Log("Contains");
        }
    }
}

}  // namespace Mindloft::UI
