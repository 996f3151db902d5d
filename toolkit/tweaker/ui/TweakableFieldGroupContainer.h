#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace Kettleforge::Tweaker::UI {

// The container of one group's widgets: its first child is the header, the widgets follow.
class TweakableFieldGroupContainer : public platform::Behaviour {
public:
    std::string HeaderLabel() const;
    void SetHeaderLabel(const std::string& text);
    // Sorts the widgets by their order, keeping creation order among equals, behind the header.
    void OrderChildren();

    platform::Ref<platform::ui::Text> Header;
    std::string groupKey;
};

}  // namespace Kettleforge::Tweaker::UI
