#pragma once

#include "platform/core/Behaviour.h"
#include "platform/events/EventHandlers.h"

namespace platform::ui {
class EllipseShape;
class RectangleShape;
}  // namespace platform::ui

namespace tessel {

// Outlines the rectangle and the ellipse on its object while the pointer is on it, with the minor
// click and the hover buzz as it arrives.
class UiShapeHoverEffect : public platform::Behaviour,
                           public platform::events::PointerEnterHandler,
                           public platform::events::PointerExitHandler {
public:
    // Scene-set; found on the object at wake when unset.
    platform::ui::RectangleShape* m_Rectangle = nullptr;
    platform::ui::EllipseShape* m_Ellipse = nullptr;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Outline(bool on);
};

// The minor click and the hover buzz as the pointer arrives on its object.
class BasicHoverEffect : public platform::Behaviour, public platform::events::PointerEnterHandler {
public:
    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
};

}  // namespace tessel
