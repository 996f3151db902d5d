/*
 * Lays out and paints a label whose UTF-8 string may hold rich-text tags. The string is first
 * split into code points, with those belonging to tags marked. The layout breaks them into lines
 * and places them by a fixed metric, and the preferred sizes are read from that result. Painting
 * joins the same code points with a style for each and with the layout, then fits the font's real
 * advances into each line. Code points, styles and laid-out characters share one index, tags
 * included, so all three must come from the same string and rich-text setting.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Entity.h"
#include "platform/render/Font.h"
#include "platform/text/HtmlColor.h"
#include "platform/text/RichText.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Utf8.h"

namespace platform::ui {
namespace {

// A bracketed word whose name is not listed here is shown as ordinary text. The listed names are
// hidden even where Styles gives them no effect.
const char* const kTags[] = {"b", "i", "color", "size", "alpha", "material", "quad", "noparse"};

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
    // The name runs up to the equals sign, or is the whole inside when there is none. It must
    // match exactly: a capital letter or an extra space makes it plain text.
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

struct CodePoint {
    char32_t code;
    size_t offset;     // in bytes
    // Set on the opening bracket alone, while inTag holds for each character of the tag.
    size_t tagLength;  // in bytes, when a rich-text tag starts here
    bool inTag;
};

// Inside <noparse> only its closing tag is a tag: everything else shows as written.
size_t TagLengthAt(const std::string& text, size_t offset, bool& literal) {
    // The flag carries over from one call to the next, so callers must go through the string from
    // front to back with the same variable.
    if (literal) {
        if (std::string_view(text).substr(offset).starts_with(text::kNoParseClose)) {
            literal = false;
            return text::kNoParseClose.size();
        }
        return 0;
    }
    size_t tag = TagLengthAt(text, offset);
    if (tag && std::string_view(text).substr(offset, tag) == text::kNoParseOpen) {
        literal = true;
    }
    return tag;
}

std::vector<CodePoint> CodePoints(const std::string& text, bool richText) {
    std::vector<CodePoint> points;
    size_t tagEnd = 0;
    bool literal = false;
    for (size_t offset : utf8::CodePointOffsets(text)) {
        size_t tag = 0;
        // Offsets inside a tag already found are passed over, so a second opening bracket within a
        // tag's value does not start another tag. With rich text off, tagEnd stays 0 and no
        // character counts as part of a tag.
        if (richText && offset >= tagEnd) {
            if ((tag = TagLengthAt(text, offset, literal))) {
                tagEnd = offset + tag;
            }
        }
        points.push_back({utf8::Decode(text, offset), offset, tag, offset < tagEnd});
    }
    return points;
}

// How a character is drawn, after the rich-text tags before it.
struct CharacterStyle {
    FontFace face;
    // Empty when no colour tag is open; Paint then uses the label's own colour.
    std::optional<Color> color;
};

FontFace FaceOf(bool bold, bool italic) {
    if (bold) {
        return italic ? FontFace::BoldItalic : FontFace::Bold;
    }
    return italic ? FontFace::Italic : FontFace::Regular;
}

// One style per code point: <b>, <i> and <color=...> open and close; other tags change nothing drawn.
std::vector<CharacterStyle> Styles(const std::string& text, const std::vector<CodePoint>& points,
                                   FontStyle style) {
    // Bold and italic are depths, not flags: with two bold tags open, closing one leaves the text
    // bold. The label's own style counts as one open level.
    int bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic ? 1 : 0;
    int italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic ? 1 : 0;
    std::vector<Color> colors;
    std::vector<CharacterStyle> styles;
    styles.reserve(points.size());
    for (const CodePoint& point : points) {
        if (point.tagLength > 0) {
            std::string inner = text.substr(point.offset + 1, point.tagLength - 2);
            bool closing = !inner.empty() && inner[0] == '/';
            // Without an equals sign find returns npos, and substr cuts that huge length at the
            // end of the string.
            std::string name = inner.substr(closing ? 1 : 0, inner.find('=') - (closing ? 1 : 0));
            int step = closing ? -1 : 1;
            if (name == "b") {
                // Stopping at zero keeps a stray closing tag from cancelling the next opening one.
                bold = std::max(0, bold + step);
            } else if (name == "i") {
                italic = std::max(0, italic + step);
            } else if (name == "color" && closing) {
                if (!colors.empty()) {
                    colors.pop_back();
                }
            } else if (name == "color" && inner.find('=') != std::string::npos) {
                std::string value = inner.substr(inner.find('=') + 1);
                std::erase(value, '"');
                // A colour that cannot be parsed still takes a place on the stack, repeating the
                // enclosing colour or white. Its closing tag then removes that entry and not the
                // enclosing colour.
                colors.push_back(
                    text::TryParseHtmlColor(value).value_or(colors.empty() ? Color::White() : colors.back()));
            }
        }
        // Tag characters get an entry too, which keeps styles aligned with the code points.
        styles.push_back(
            {FaceOf(bold > 0, italic > 0), colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return styles;
}

// The characters [from, to) of a laid-out line.
std::pair<size_t, size_t> LineRange(const Text::Layout& layout, size_t line) {
    size_t from = static_cast<size_t>(layout.lines[line].startCharIdx);
    // Lines follow each other without gaps, so each ends where the next begins and the last ends
    // with the characters.
    size_t to = line + 1 < layout.lines.size() ? static_cast<size_t>(layout.lines[line + 1].startCharIdx)
                                               : layout.characters.size();
    return {from, to};
}

struct ShapedGlyph {
    size_t index;  // into the code points
    std::shared_ptr<const Font> font;
    float advance;  // the font's, kerned towards the next character of the same face
};
// The visible characters of a line with the font's advances, the room the layout gave the line and
// the width the font needs.
struct LineGlyphs {
    std::vector<ShapedGlyph> glyphs;
    float room = 0;
    float natural = 0;
};

LineGlyphs ShapeLine(const std::vector<CodePoint>& points, const std::vector<CharacterStyle>& styles,
                     const Text::Layout& layout, size_t from, size_t to, float size) {
    LineGlyphs line;
    for (size_t i = from; i < to; ++i) {
        line.room += layout.characters[i].charWidth;
        char32_t code = points[i].code;
        if (points[i].inTag || code == '\n' || code == '\r') {
            continue;
        }
        auto font = Font::ForFace(styles[i].face);
        // The pair is known only when its second character arrives, so the kerning goes onto the
        // previous glyph. It is added to the natural width as well, which must stay the sum of the
        // advances. Tags between the two add no glyph, so a colour change does not break the pair,
        // but a change of face does.
        if (!line.glyphs.empty() && line.glyphs.back().font == font) {
            float kerning = font->Kerning(points[line.glyphs.back().index].code, code, size);
            line.glyphs.back().advance += kerning;
            line.natural += kerning;
        }
        line.glyphs.push_back({i, font, font->Advance(code, size)});
        line.natural += line.glyphs.back().advance;
    }
    return line;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text != m_Text) {
        m_Text = std::move(text);
        SetVerticesDirty();
        LayoutInputChanged();
    }
}

void Text::SetFontSize(int32_t size) {
    // A negative size is stored as 0, at which Paint draws nothing.
    SetLayoutInput(m_FontSize, std::max(size, 0));
    SetVerticesDirty();
}

void Text::LayoutInputChanged() {
    // A text without an entity has nobody to tell yet.
    if (Entity* owner = entity()) {
        owner->MarkContentChanged();
    }
}

float Text::Advance(char32_t c) const {
    if (c == '\n') {
        return 0;
    }
    // At font size 20 a Latin letter advances 10 and U+4E00 advances 20.
    return static_cast<float>(m_FontSize) * (Wide(c) ? 1.0f : 0.5f);
}

std::string Text::VisibleText() const {
    if (!m_RichText) {
        return m_Text;
    }
    std::string out;
    std::vector<CodePoint> points = CodePoints(m_Text, true);
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i].inTag) {
            // Copies the bytes up to the next code point, so multi-byte characters stay whole.
            size_t end = i + 1 < points.size() ? points[i + 1].offset : m_Text.size();
            out.append(m_Text, points[i].offset, end - points[i].offset);
        }
    }
    return out;
}

Text::Layout Text::GenerateLayout(float width) const {
    // Glyphs, one per code point; characters inside tags take no room.
    std::vector<Glyph> glyphs;
    for (const CodePoint& point : CodePoints(m_Text, m_RichText)) {
        glyphs.push_back({point.code, point.inTag ? 0.0f : Advance(point.code)});
    }

    const RectTransform* rect = GetRectTransform();
    UiRect area = rect ? rect->Rect() : UiRect{};
    // The given width only decides where lines wrap; alignment below still uses the rectangle. If
    // neither width is positive, wrapping is off.
    float maxWidth = width > 0 ? width : area.width;
    bool wrap = m_Wrap && maxWidth > 0;

    // Break into lines: at newlines, and (wrapping) after the last space that fits.
    std::vector<std::pair<size_t, size_t>> lines;  // [begin, end) glyph ranges
    size_t begin = 0;
    float lineWidth = 0;
    size_t lastSpace = std::string::npos;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].code == '\n') {
            // The newline belongs to the line it ends, so the ranges cover each character.
            lines.emplace_back(begin, i + 1);
            begin = i + 1;
            lineWidth = 0;
            lastSpace = std::string::npos;
            continue;
        }
        // The last condition leaves at least one character on a line, even one wider than the
        // limit.
        if (wrap && lineWidth + glyphs[i].advance > maxWidth && i > begin) {
            // At size 20 and width 45, the d of "ab cd" would reach 50. The line breaks after the
            // space at index 2, and c moves down, so the new line starts with width 10. Without a
            // space the break falls right before the current character.
            size_t breakAt = (lastSpace != std::string::npos && lastSpace >= begin) ? lastSpace + 1 : i;
            lines.emplace_back(begin, breakAt);
            begin = breakAt;
            lineWidth = 0;
            for (size_t k = begin; k < i; ++k) {
                lineWidth += glyphs[k].advance;
            }
            // The characters carried over follow the last space, so the new line holds none yet.
            lastSpace = std::string::npos;
        }
        if (glyphs[i].code == ' ') {
            lastSpace = i;
        }
        lineWidth += glyphs[i].advance;
    }
    // Added even when empty: an empty text has one line, and a text ending in a newline has a
    // blank last line.
    lines.emplace_back(begin, glyphs.size());

    Layout layout;
    layout.characters.resize(glyphs.size());
    const float lineHeight = LineHeight();
    const float totalHeight = lineHeight * static_cast<float>(lines.size());
    // Relies on the numeric order of TextAnchor: MiddleRight is 5, giving column 2 and row 1.
    const int column = static_cast<int>(m_Alignment) % 3;
    const int row = static_cast<int>(m_Alignment) / 3;
    // Here y grows upwards and top is the upper edge of the first line. In a rectangle from 0 to
    // 100, two lines of 20 start at 100 for the upper row, 70 for the middle and 40 for the lower.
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
    // A width this large keeps wrapping from happening in practice, so newlines alone end the
    // lines.
    Layout layout = GenerateLayout(1e9f);
    float widest = 0;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        auto [from, to] = LineRange(layout, l);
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

// Each laid-out line is drawn with the font's own advances, placed in the room the layout gave it
// (squeezed when the font runs wider than the layout's metric), so wrapping and alignment match
// what the layout reports.
void Text::Paint(CanvasPainter& painter) const {
    if (DrawnColor().a <= 0 || m_FontSize <= 0 || m_Text.empty()) {
        return;
    }
    const RectTransform* rect = GetRectTransform();
    UiRect area = rect ? rect->Rect() : UiRect{};
    const float size = static_cast<float>(m_FontSize);
    // Glyph bitmaps are requested at their size on screen: size 14 at 2 pixels per unit asks for
    // 28.
    const int pixels = static_cast<int>(std::lround(size * painter.PixelsPerUnit(*entity(), area.Center())));
    std::shared_ptr<const Font> regular = Font::ForFace(FontFace::Regular);
    // Below one pixel there is nothing to draw, and unitsPerPixel would divide by zero.
    if (pixels < 1 || !regular) {
        return;
    }
    const std::vector<CodePoint> points = CodePoints(m_Text, m_RichText);
    const std::vector<CharacterStyle> styles = Styles(m_Text, points, m_FontStyle);
    const Layout layout = GenerateLayout();
    const float groupAlpha = CanvasGroup::CombinedAlpha(entity());
    // Divides by the rounded pixel size, so rounding does not alter how large the text appears in
    // local units.
    const float unitsPerPixel = size / static_cast<float>(pixels);
    // The share of a line's spare room that goes on its left: 0, 0.5 or 1 for left, centre and
    // right.
    const float alignment = 0.5f * static_cast<float>(static_cast<int>(m_Alignment) % 3);

    for (size_t l = 0; l < layout.lines.size(); ++l) {
        auto [from, to] = LineRange(layout, l);
        LineGlyphs line = ShapeLine(points, styles, layout, from, to, size);
        if (line.glyphs.empty()) {
            continue;
        }
        // With room 40, a line needing 50 is squeezed to 0.8 and starts at the room's left edge.
        // One needing 30 keeps its width and, when centred, starts 5 further right.
        float squeeze = line.natural > line.room && line.room > 0 ? line.room / line.natural : 1.0f;
        float pen =
            layout.characters[from].cursorPosition.x + (line.room - line.natural * squeeze) * alignment;
        // The regular face sets the baseline for the whole line, so bold and italic runs sit level
        // with the rest.
        float baseline = layout.lines[l].topY - regular->Ascent(size);
        for (const ShapedGlyph& shaped : line.glyphs) {
            Font::Glyph glyph = shaped.font->Bitmap(points[shaped.index].code, pixels);
            // A glyph without a texture draws nothing, but the pen still moves past it.
            if (glyph.texture) {
                const auto& tagColor = styles[shaped.index].color;
                // A tag's colour replaces the label's, alpha included; the tint and the group's
                // alpha apply to both.
                Color color = (tagColor ? *tagColor : GetColor()) * Tint();
                color.a *= groupAlpha;
                // The squeeze narrows offsets and widths only, leaving heights unchanged.
                UiRect box{pen - glyph.origin.x * unitsPerPixel * squeeze,
                           baseline - glyph.origin.y * unitsPerPixel, glyph.size.x * unitsPerPixel * squeeze,
                           glyph.size.y * unitsPerPixel};
                painter.Quad(*entity(), box, {0, 0, 1, 1}, color, glyph.texture.get());
            }
            pen += shaped.advance * squeeze;
        }
    }
}

}  // namespace platform::ui
