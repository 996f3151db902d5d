#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform::ui {

enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A laid-out character: its top-left corner in the text's local space and its advance.
struct TextCharacter {
    glm::vec2 cursorPosition{0};
    float charWidth = 0;
};
// A laid-out line: the index of its first character, its height and the y of its top.
struct TextLine {
    int startCharIdx = 0;
    float height = 0;
    float topY = 0;
    float leading = 0;
};

// A text label. The string is kept exactly as given, rich-text tags included; tags take no room
// when rich text is on. Sizes come from a simple metric: every character advances half the font
// size (full size for wide East Asian characters), and a line is the font size times the line
// spacing high.
class Text : public Graphic {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    int32_t FontSize() const { return m_FontSize; }
    void SetFontSize(int32_t size);
    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { SetLayoutInput(m_FontStyle, style); }
    const std::string& FontName() const { return m_FontName; }
    void SetFontName(std::string name) { SetLayoutInput(m_FontName, std::move(name)); }
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { SetLayoutInput(m_Alignment, alignment); }
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { SetLayoutInput(m_LineSpacing, spacing); }
    bool SupportRichText() const { return m_RichText; }
    void SetSupportRichText(bool rich) { SetLayoutInput(m_RichText, rich); }
    // Wrap at the rectangle's width (on) or let lines run past it (off).
    bool WrapLines() const { return m_Wrap; }
    void SetWrapLines(bool wrap) { SetLayoutInput(m_Wrap, wrap); }
    // Asks the layout to shrink the font until the text fits its rectangle. Kept as state: the simple
    // metric above lays the text out at its font size either way.
    bool BestFit() const { return m_BestFit; }
    void SetBestFit(bool bestFit) { SetLayoutInput(m_BestFit, bestFit); }

    // The width of the longest line laid out without wrapping, and the height of all lines at the
    // current width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The text without rich-text tags.
    std::string VisibleText() const;

    struct Layout {
        std::vector<TextCharacter> characters;  // one per code point of the text, tags included
        std::vector<TextLine> lines;
    };
    // Lays the text out in its rectangle (or in the given width, when positive).
    Layout GenerateLayout(float width = -1) const;

    // Drawn through the system's font (see Font), each line in the room its layout gives it.
    void Paint(CanvasPainter& painter) const override;

private:
    // What the text asks of a layout depends on these settings; a change tells the canvas's layout.
    template <typename T>
    void SetLayoutInput(T& field, T value) {
        if (field != value) {
            field = std::move(value);
            LayoutInputChanged();
        }
    }
    void LayoutInputChanged();
    float Advance(char32_t c) const;
    float LineHeight() const { return static_cast<float>(m_FontSize) * m_LineSpacing; }

    std::string m_Text;
    int32_t m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    std::string m_FontName;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    bool m_Wrap = true;
    bool m_BestFit = false;
};

}  // namespace platform::ui
