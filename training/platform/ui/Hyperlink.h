#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/ui/Text.h"

namespace platform::ui {
class Canvas;
}

namespace Mindloft::UI {

// A world point in the space of the link boxes: divided by the canvas's scale factor.
glm::vec2 ToLinkSpace(const platform::ui::Canvas* canvas, glm::vec3 worldPoint);
// "(x, y)" with two decimals, for the debug log.
std::string DescribePosition(glm::vec2 position);

// One laid-out character of a link, with the box it covers. Boxes are in world units divided by the
// canvas's scale factor.
struct HyperlinkChar {
    platform::Ref<platform::ui::Text> Label;
    platform::Ref<platform::ui::Canvas> Canvas;
    int32_t Index = 0;  // the character's position in the label's text, in code points
    char32_t Char = 0;
    platform::ui::TextCharacter CharInfo;
    platform::ui::TextLine LineInfo;

    glm::vec2 Size() const;
    glm::vec2 Center() const;
    glm::vec2 Min() const { return Center() - Size() / 2.0f; }
    glm::vec2 Max() const { return Center() + Size() / 2.0f; }
};

// One word of a link: from its first character to its last (for every word but the link's last, the
// space after it).
struct HyperlinkWord {
    platform::Ref<platform::ui::Text> Label;
    HyperlinkChar FirstChar;
    HyperlinkChar LastChar;

    platform::Bounds Bounds() const;
};

// A phrase of a text marked as a link, with the boxes of its words.
class Hyperlink {
public:
    std::string Text;
    std::vector<HyperlinkWord> Words;

    // Whether a position in the boxes' space lies in the box of one of the words.
    bool Contains(glm::vec2 position) const;
};

}  // namespace Mindloft::UI
