#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace platform {
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace Mindloft::UI {

// The panel that shows one subtitle line over its background.
class TutorialSubtitles : public platform::Behaviour {
public:
    platform::ui::Text* _label = nullptr;
    platform::Entity* _background = nullptr;

    std::string Text() const;
    void SetText(const std::string& text);
    // Shows or hides both the label and the background.
    void Enable(bool enable);
    bool Shown() const;
};

}  // namespace Mindloft::UI
