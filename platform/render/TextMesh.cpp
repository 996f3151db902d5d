#include "platform/render/TextMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/render/Font.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/Texture.h"
#include "platform/text/Utf8Encoding.h"

namespace platform {
namespace {

// Glyph bitmaps are made at the size the text is seen at, within what stays cheap to rasterise.
constexpr int kMaxPixelsPerLine = 256;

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

}  // namespace

float TextMesh::LineHeight() const {
    const int32_t fontSize = m_FontSize > 0 ? m_FontSize : kReferenceFontSize;
    return m_CharacterSize * static_cast<float>(fontSize) / static_cast<float>(kReferenceFontSize);
}

void TextMesh::Draw(Rasterizer& rasterizer) const {
    const float size = LineHeight();
    if (m_Text.empty() || m_Color.a <= 0.0f || !(size > 0.0f)) {
        return;
    }
    std::shared_ptr<const Font> font = Font::ForFace(FontFace::Regular);
    const Entity& object = *entity();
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
    const float unitsPerPixel = size / static_cast<float>(pixels);
    const std::vector<std::vector<char32_t>> lines = Lines(m_Text);
    const float blockTop = size * static_cast<float>(lines.size()) / 2;
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::vector<char32_t>& line = lines[l];
        float pen = -LineWidth(*font, line, size) / 2;
        const float baseline = blockTop - size * static_cast<float>(l) - font->Ascent(size);
        for (size_t i = 0; i < line.size(); ++i) {
            Font::Glyph glyph = font->Bitmap(line[i], pixels);
            if (glyph.texture) {
                const glm::vec2 min(pen - glyph.origin.x * unitsPerPixel,
                                    baseline - glyph.origin.y * unitsPerPixel);
                const glm::vec2 max = min + glyph.size * unitsPerPixel;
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
            pen += font->Advance(line[i], size);
            if (i + 1 < line.size()) {
                pen += font->Kerning(line[i], line[i + 1], size);
            }
        }
    }
}

}  // namespace platform
