/*
 * Works out the boxes of a link's characters and words and tests positions against them. A
 * character's corner goes from label space to world space and is then divided by the canvas's
 * scale factor; a word's box joins those of its two end characters, and Contains tries the words
 * in turn.
 */
#include "training/platform/ui/Hyperlink.h"

#include "platform/core/Entity.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Canvas.h"
#include "training/platform/shell/DebugLogger.h"

namespace Mindloft::UI {
namespace {

glm::vec3 CanvasScale(const platform::ui::Canvas* canvas) {
    return canvas ? canvas->entity()->LocalScale() : glm::vec3(1);
}

glm::vec3 ToWorld(const platform::ui::Text* label, glm::vec2 local) {
    return label ? glm::vec3(label->entity()->LocalToWorldMatrix() * glm::vec4(local, 0, 1))
                 : glm::vec3(local, 0);
}

}  // namespace

glm::vec2 ToLinkSpace(const platform::ui::Canvas* canvas, glm::vec3 worldPoint) {
    // Without a canvas, or with a factor of 0, the point is divided by 1 and keeps its value.
    const float factor = canvas && canvas->ScaleFactor() != 0 ? canvas->ScaleFactor() : 1.0f;
    return glm::vec2(worldPoint) / factor;
}

std::string DescribePosition(glm::vec2 position) {
    return "(" + platform::text::FormatNumber(position.x, "F2") + ", " +
           platform::text::FormatNumber(position.y, "F2") + ")";
}

glm::vec2 HyperlinkChar::Size() const {
    const glm::vec3 scale = CanvasScale(Canvas.Get());
    return {CharInfo.charWidth * scale.x * 0.5f, LineInfo.height * scale.y * 0.5f};
}

glm::vec2 HyperlinkChar::Center() const {
    const glm::vec2 p = ToLinkSpace(Canvas.Get(), ToWorld(Label.Get(), CharInfo.cursorPosition));
    const glm::vec2 size = Size();
    // The cursor position is the box's upper left corner: with p (10, 8) and size (4, 6) the
    // centre is (12, 5).
    return {p.x + size.x * 0.5f, p.y - size.y * 0.5f};
}

platform::Bounds HyperlinkWord::Bounds() const {
    return platform::Bounds::FromMinMax({FirstChar.Min(), 0}, {LastChar.Max(), 0});
}

bool Hyperlink::Contains(glm::vec2 position) const {
    for (const HyperlinkWord& word : Words) {
        // The world point serves only the log line; the box test takes the position as given.
        const glm::vec3 world = ToWorld(word.Label.Get(), position);
        tessel::DebugLogger::Log("Enter Position: " + DescribePosition(glm::vec2(world)));
        if (word.Bounds().Contains({position, 0})) {
            return true;
        }
    }
    return false;
}

}  // namespace Mindloft::UI
