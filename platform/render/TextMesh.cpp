/*
 * Lays out a text around its object's origin, either as flat glyph quads or as one child box per
 * visible character. Draw and GenerateLetters share the line splitting and the line height, but
 * Draw spaces characters by the font's advances and kerning while the boxes use a fixed step. Once
 * letters are generated, m_Generated stops the flat drawing for good, and each box's face is
 * itself a TextMesh that goes through Draw. Later changes to the text or its size reach the boxes
 * only when GenerateLetters is called again.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Font.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/Texture.h"
#include "platform/text/Utf8Encoding.h"

namespace platform {
namespace {

// Glyph bitmaps are made at the size the text is seen at, within what stays cheap to rasterise.
constexpr int kMaxPixelsPerLine = 256;

// Starts with one line, so an empty text has one empty line and a trailing line break adds
// another. Dropping '\r' makes "\r\n" a single break.
std::vector<std::vector<char32_t>> Lines(const std::string& text) {
    std::vector<std::vector<char32_t>> lines(1);
    for (char32_t code : text::Utf8ToUtf32(text)) {
        if (code == '\n') {
            lines.emplace_back();
        } else if (code != '\r') {
            lines.back().push_back(code);
        }
    }
    return lines;
}

// Must add up the same advances and pair kernings as the pen in Draw, or lines would be drawn off
// centre.
float LineWidth(const Font& font, const std::vector<char32_t>& line, float size) {
    float width = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        width += font.Advance(line[i], size);
        if (i + 1 < line.size()) {
            width += font.Kerning(line[i], line[i + 1], size);
        }
    }
    return width;
}

// Just in front of a letter box's front face, in the box's own units; the face is widened back by
// the box's proportions so that its character is not squeezed.
constexpr float kFaceDepth = -0.52f;

// The face's line height is 1 in the box's units, the full height of the box. The box is 0.6 wide
// by 0.8 high, so scaling x by 0.8 / 0.6 makes both directions equal again.
void AddFace(Entity& letter, char32_t code) {
    Entity* face = Entity::Create(TextMesh::kLetterFaceName, &letter);
    face->SetLayer(letter.Layer());
    face->SetLocalPosition({0.0f, 0.0f, kFaceDepth});
    face->SetLocalScale({TextMesh::kLetterHeight / TextMesh::kLetterWidth, 1.0f, 1.0f});
    auto* glyph = face->AddComponent<TextMesh>();
    std::string character;
    text::AppendUtf8(character, code);
    glyph->SetText(std::move(character));
    glyph->SetCharacterSize(1.0f);
}

// Every letter of every word shares one box.
const std::shared_ptr<Mesh>& LetterBox() {
    static const std::shared_ptr<Mesh> box = Mesh::CreateCube();
    return box;
}

}  // namespace

// A character size of 2 with font size 20 gives 2 x 20 / 10 = 4 units.
float TextMesh::LineHeight() const {
    const int32_t fontSize = m_FontSize > 0 ? m_FontSize : kReferenceFontSize;
    return m_CharacterSize * static_cast<float>(fontSize) / static_cast<float>(kReferenceFontSize);
}

void TextMesh::Draw(Rasterizer& rasterizer) const {
    const float size = LineHeight();
    // Written as a negated comparison so that a NaN size is turned away along with zero and
    // negative ones.
    if (m_Generated || m_Text.empty() || m_Color.a <= 0.0f || !(size > 0.0f)) {
        return;
    }
    std::shared_ptr<const Font> font = Font::ForFace(FontFace::Regular);
    const Entity& object = *entity();
    // Two points one line height apart are projected to find how many pixels tall a line appears;
    // if either has no pixel position, the whole text is skipped.
    auto bottom = rasterizer.WorldToPixel(object.TransformPoint({0, 0, 0}));
    auto top = rasterizer.WorldToPixel(object.TransformPoint({0, size, 0}));
    if (!font || !bottom || !top) {
        return;
    }
    const int pixels =
        std::min(kMaxPixelsPerLine, static_cast<int>(std::lround(glm::length(*top - *bottom))));
    if (pixels < 1) {
        return;
    }
    // Turns bitmap pixels back into local units, so the cap on bitmap size costs sharpness and not
    // size: a line seen 600 pixels tall uses 256-pixel glyphs stretched over the same height.
    const float unitsPerPixel = size / static_cast<float>(pixels);
    const std::vector<std::vector<char32_t>> lines = Lines(m_Text);
    const float blockTop = size * static_cast<float>(lines.size()) / 2;
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::vector<char32_t>& line = lines[l];
        float pen = -LineWidth(*font, line, size) / 2;
        // Each line's top lies one line height below the previous one, and the baseline is the
        // ascent below that top. With two lines of height 1 the tops are at 1 and 0.
        const float baseline = blockTop - size * static_cast<float>(l) - font->Ascent(size);
        for (size_t i = 0; i < line.size(); ++i) {
            Font::Glyph glyph = font->Bitmap(line[i], pixels);
            if (glyph.texture) {
                const glm::vec2 min(pen - glyph.origin.x * unitsPerPixel,
                                    baseline - glyph.origin.y * unitsPerPixel);
                const glm::vec2 max = min + glyph.size * unitsPerPixel;
                // Bottom left, top left, top right, bottom right; the two triangles share the
                // diagonal from the first to the third, and their texture coordinates follow the
                // same order.
                const std::array<glm::vec3, 4> corners = {
                    object.TransformPoint({min.x, min.y, 0}), object.TransformPoint({min.x, max.y, 0}),
                    object.TransformPoint({max.x, max.y, 0}), object.TransformPoint({max.x, min.y, 0})};
                const Texture* texture = glyph.texture.get();
                rasterizer.DrawInterfaceTriangle({corners[0], corners[1], corners[2]},
                                                 {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1)}, m_Color,
                                                 texture);
                rasterizer.DrawInterfaceTriangle({corners[0], corners[2], corners[3]},
                                                 {glm::vec2(0, 0), glm::vec2(1, 1), glm::vec2(1, 0)}, m_Color,
                                                 texture);
            }
            // Outside the texture check, so a character without a bitmap still takes up its width.
            pen += font->Advance(line[i], size);
            if (i + 1 < line.size()) {
                pen += font->Kerning(line[i], line[i + 1], size);
            }
        }
    }
}

std::vector<Entity*> TextMesh::Letters() const {
    std::vector<Entity*> letters;
    letters.reserve(m_Letters.size());
    for (const Ref<Entity>& letter : m_Letters) {
        // Letters can be destroyed from outside, so references that are dead or about to be
        // destroyed are left out.
        if (Entity* live = letter.Get(); live && !live->IsDestroyPending()) {
            letters.push_back(live);
        }
    }
    return letters;
}

void TextMesh::GenerateLetters() {
    for (Entity* old : Letters()) {
        Destroy(old);
    }
    m_Letters.clear();
    // Set even when the text has no visible characters, in which case nothing is shown at all.
    m_Generated = true;
    const float size = LineHeight();
    const float advance = kLetterAdvance * size;
    const std::vector<std::vector<char32_t>> lines = Lines(m_Text);
    const float blockTop = size * static_cast<float>(lines.size()) / 2;
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::vector<char32_t>& line = lines[l];
        const float middle = blockTop - size * (static_cast<float>(l) + 0.5f);
        // The pen starts at the line's left edge and each box sits half an advance further on. For
        // "AB" at line height 1 the pen starts at -0.7 and the boxes are centred at -0.35 and
        // 0.35.
        float pen = -advance * static_cast<float>(line.size()) / 2;
        for (char32_t code : line) {
            if (code != ' ' && code != '\t') {
                std::string name;
                text::AppendUtf8(name, code);
                Entity* letter = Entity::Create(std::move(name), entity());
                letter->SetLayer(entity()->Layer());
                letter->SetLocalPosition({pen + advance / 2, middle, 0.0f});
                letter->SetLocalScale({kLetterWidth * size, kLetterHeight * size, kLetterDepth * size});
                letter->AddComponent<MeshFilter>(LetterBox());
                letter->AddComponent<MeshRenderer>();
                AddFace(*letter, code);
                m_Letters.emplace_back(letter);
            }
            pen += advance;
        }
    }
}

// Colours only the faces that exist now. A new generation makes faces in the default colour, so
// this has to be called again after GenerateLetters.
void TextMesh::SetLetterFaceColor(const Color& color) {
    for (Entity* letter : Letters()) {
        for (Entity* child : letter->Children()) {
            if (TextMesh* face =
                    child->Name() == kLetterFaceName ? child->GetComponent<TextMesh>() : nullptr) {
                face->SetColor(color);
            }
        }
    }
}

}  // namespace platform
