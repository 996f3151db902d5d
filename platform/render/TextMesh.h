#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

class Rasterizer;

// A text placed in the room as a flat label (a 3D text): its string, its colour (alpha included) and
// its character size in its object's local units.
//
// Pictures draw it in its object's local x/y plane with the canvases' font, centred on the object's
// origin (each line centred across, the block of lines centred up and down; "\n" starts a new line).
// One line is CharacterSize x FontSize / kReferenceFontSize local units high, a font size of 0
// counting as kReferenceFontSize: with the default font size a line is CharacterSize units high, and
// doubling either the character size or the font size doubles the letters. It reads correctly from
// behind its forward axis, as world-space canvases do, shows mirrored from the other side, is hidden
// by nearer meshes and is drawn over the world canvases around it. Nothing is drawn for an inactive
// object, an empty text or a colour whose alpha is 0.
class TextMesh : public Component {
public:
    static constexpr int32_t kReferenceFontSize = 10;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    const Color& TextColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float CharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size) { m_CharacterSize = size; }
    int32_t FontSize() const { return m_FontSize; }
    // 0 takes the reference size.
    void SetFontSize(int32_t size) { m_FontSize = size < 0 ? 0 : size; }

    // The height of one line in local units (the rule above).
    float LineHeight() const;
    // Draws the text into a picture when it is shown there.
    void Draw(Rasterizer& rasterizer) const;

private:
    std::string m_Text;
    Color m_Color = Color::White();
    float m_CharacterSize = 1.0f;
    int32_t m_FontSize = 0;
};

}  // namespace platform
