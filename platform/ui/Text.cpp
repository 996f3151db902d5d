#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace platform::ui {
namespace {

const char* const kTags[] = {"b", "i", "color", "size", "material", "quad"};

// Length in bytes of a rich-text tag starting at offset, or 0 when there is none.
size_t TagLengthAt(const std::string& text, size_t offset) {
    if (text[offset] != '<') {
        return 0;
    }
    size_t close = text.find('>', offset);
    if (close == std::string::npos) {
        return 0;
    }
    std::string inner = text.substr(offset + 1, close - offset - 1);
    if (!inner.empty() && inner[0] == '/') {
        inner = inner.substr(1);
    }
    std::string name = inner.substr(0, inner.find('='));
    for (const char* tag : kTags) {
        if (name == tag) {
            return close - offset + 1;
        }
    }
    return 0;
}

bool Wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFD);
}

struct Glyph {
    char32_t code;
    float advance;  // 0 for tag characters
};

}  // namespace

void Text::SetText(std::string text) {
    if (text != m_Text) {
        m_Text = std::move(text);
        SetVerticesDirty();
    }
}

void Text::SetFontSize(int32_t size) {
    m_FontSize = std::max(size, 0);
    SetVerticesDirty();
}

float Text::Advance(char32_t c) const {
    if (c == '\n') {
        return 0;
    }
    return static_cast<float>(m_FontSize) * (Wide(c) ? 1.0f : 0.5f);
}

std::string Text::VisibleText() const {
    if (!m_RichText) {
        return m_Text;
    }
    std::string out;
    for (size_t i = 0; i < m_Text.size();) {
        if (size_t tag = TagLengthAt(m_Text, i)) {
            i += tag;
            continue;
        }
        out.push_back(m_Text[i++]);
    }
    return out;
}

Text::Layout Text::GenerateLayout(float width) const {
    // Glyphs, one per code point; characters inside tags take no room.
    std::vector<Glyph> glyphs;
    auto offsets = utf8::CodePointOffsets(m_Text);
    size_t tagEnd = 0;
    for (size_t offset : offsets) {
        if (m_RichText && offset >= tagEnd) {
            if (size_t tag = TagLengthAt(m_Text, offset)) {
                tagEnd = offset + tag;
            }
        }
        char32_t code = utf8::Decode(m_Text, offset);
        glyphs.push_back({code, offset < tagEnd ? 0.0f : Advance(code)});
    }

    const RectTransform* rect = GetRectTransform();
    UiRect area = rect ? rect->Rect() : UiRect{};
    float maxWidth = width > 0 ? width : area.width;
    bool wrap = m_Wrap && maxWidth > 0;

    // Break into lines: at newlines, and (wrapping) after the last space that fits.
    std::vector<std::pair<size_t, size_t>> lines;  // [begin, end) glyph ranges
    size_t begin = 0;
    float lineWidth = 0;
    size_t lastSpace = std::string::npos;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].code == '\n') {
            lines.emplace_back(begin, i + 1);
            begin = i + 1;
            lineWidth = 0;
            lastSpace = std::string::npos;
            continue;
        }
        if (wrap && lineWidth + glyphs[i].advance > maxWidth && i > begin) {
            size_t breakAt = (lastSpace != std::string::npos && lastSpace >= begin) ? lastSpace + 1 : i;
            lines.emplace_back(begin, breakAt);
            begin = breakAt;
            lineWidth = 0;
            for (size_t k = begin; k < i; ++k) {
                lineWidth += glyphs[k].advance;
            }
            lastSpace = std::string::npos;
        }
        if (glyphs[i].code == ' ') {
            lastSpace = i;
        }
        lineWidth += glyphs[i].advance;
    }
    lines.emplace_back(begin, glyphs.size());

    Layout layout;
    layout.characters.resize(glyphs.size());
    const float lineHeight = LineHeight();
    const float totalHeight = lineHeight * static_cast<float>(lines.size());
    const int column = static_cast<int>(m_Alignment) % 3;
    const int row = static_cast<int>(m_Alignment) / 3;
    float top = area.y + area.height;
    if (row == 1) {
        top -= (area.height - totalHeight) / 2;
    } else if (row == 2) {
        top = area.y + totalHeight;
    }
    for (size_t l = 0; l < lines.size(); ++l) {
        auto [from, to] = lines[l];
        float w = 0;
        for (size_t i = from; i < to; ++i) {
            w += glyphs[i].advance;
        }
        float x = area.x;
        if (column == 1) {
            x += (area.width - w) / 2;
        } else if (column == 2) {
            x += area.width - w;
        }
        float y = top - lineHeight * static_cast<float>(l);
        for (size_t i = from; i < to; ++i) {
            layout.characters[i] = {{x, y}, glyphs[i].advance};
            x += glyphs[i].advance;
        }
        layout.lines.push_back({static_cast<int>(from), lineHeight, y, 0});
    }
    return layout;
}

float Text::PreferredWidth() const {
    Layout layout = GenerateLayout(1e9f);
    float widest = 0;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        size_t from = static_cast<size_t>(layout.lines[l].startCharIdx);
        size_t to = l + 1 < layout.lines.size() ? static_cast<size_t>(layout.lines[l + 1].startCharIdx)
                                                : layout.characters.size();
        float w = 0;
        for (size_t i = from; i < to; ++i) {
            w += layout.characters[i].charWidth;
        }
        widest = std::max(widest, w);
    }
    return widest;
}

float Text::PreferredHeight() const {
    return LineHeight() * static_cast<float>(GenerateLayout().lines.size());
}

}  // namespace platform::ui
