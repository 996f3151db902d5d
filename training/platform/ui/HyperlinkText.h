#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "training/platform/ui/Hyperlink.h"

namespace platform::ui {
class Canvas;
class Text;
}  // namespace platform::ui

namespace Mindloft::UI {

// Marks phrases of the text beside it as links and works out a hit box for every word of every link
// from the laid-out characters (on its first frame), so presses can be tested against them.
class HyperlinkText : public platform::Behaviour, public platform::events::PointerDownHandler {
public:
    platform::Ref<platform::ui::Canvas> _canvas;
    std::vector<std::string> _links;  // phrases that occur in the label

    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    // Lays the label out and makes the links' words with their boxes; a phrase the label does not
    // hold adds no link.
    void CalculateLinkBounds();

    const std::vector<Hyperlink>& Hyperlinks() const { return _hyperlinks; }
    // A press's world point in the boxes' space (divided by the canvas's scale factor).
    glm::vec2 ToLinkSpace(glm::vec3 worldPoint) const;

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Ref<platform::ui::Text> _label;
    std::vector<Hyperlink> _hyperlinks;
};

}  // namespace Mindloft::UI
