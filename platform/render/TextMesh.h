#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

// A text placed in the room as a flat label (a 3D text): its string, its colour (alpha included) and
// its character size in world units. A state model: pictures do not draw it.
class TextMesh : public Component {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    const Color& TextColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float CharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size) { m_CharacterSize = size; }
    int32_t FontSize() const { return m_FontSize; }
    // 0 takes the font's own size.
    void SetFontSize(int32_t size) { m_FontSize = size < 0 ? 0 : size; }

private:
    std::string m_Text;
    Color m_Color = Color::White();
    float m_CharacterSize = 1.0f;
    int32_t m_FontSize = 0;
};

}  // namespace platform
