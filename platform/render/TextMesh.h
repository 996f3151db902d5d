#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {

class Entity;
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
//
// A text can also be made solid: GenerateLetters builds one child per visible character, a box with
// a mesh renderer laid out as the flat text would be (each character advancing by a fixed share of
// the line height; spaces and line breaks only advance), and the flat text is no longer drawn. The
// letters can then be given box colliders and rigid bodies, so that a word tumbles as pieces. Each
// letter carries its character on its front face (a flat text of its own, child "Face"), so that
// the pieces still read as the word.
class TextMesh : public Component {
public:
    static constexpr int32_t kReferenceFontSize = 10;
    // Of the line height: how far each character moves the next one on, and a letter box's height,
    // width and depth.
    static constexpr float kLetterAdvance = 0.7f;
    static constexpr float kLetterHeight = 0.8f;
    static constexpr float kLetterWidth = 0.6f;
    static constexpr float kLetterDepth = 0.25f;
    static constexpr float kLetterMass = 1.0f;
    static constexpr const char* kLetterFaceName = "Face";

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
    // Draws the text into a picture when it is shown there (not once the letters are generated).
    void Draw(Rasterizer& rasterizer) const;

    // Replaces the letters of an earlier generation with the letters of the current text.
    void GenerateLetters();
    bool HasGeneratedLetters() const { return m_Generated; }
    // The live letters, in the order of their characters.
    std::vector<Entity*> Letters() const;
    // (platform/physics/SolidText makes the letters solid.)
    // The colour of the characters on the letters' faces.
    void SetLetterFaceColor(const Color& color);

private:
    std::string m_Text;
    Color m_Color = Color::White();
    float m_CharacterSize = 1.0f;
    int32_t m_FontSize = 0;
    bool m_Generated = false;
    std::vector<Ref<Entity>> m_Letters;
};

}  // namespace platform
