#pragma once

#include "platform/core/Behaviour.h"

namespace platform::ui {
class RectangleShape;
}

namespace tessel {

// Switches the outline of the rectangle on its object; it goes off when the object is disabled.
class RectangleButtonEvents : public platform::Behaviour {
public:
    void ToggleOutline(bool on);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    platform::ui::RectangleShape* m_Shape = nullptr;
};

}  // namespace tessel
