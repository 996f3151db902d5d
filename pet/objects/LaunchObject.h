#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/math/Color.h"

namespace platform {
class MeshRenderer;
}

namespace tessel {

class PlayerFacade;

// What the user points at and clicks to throw the object waiting in the launch pad. It lights up in
// its highlight colour while pointed at; a click throws as a swipe up the view would, a little
// faster than a plain swipe.
class LaunchObject : public platform::Behaviour,
                     public platform::events::PointerEnterHandler,
                     public platform::events::PointerExitHandler,
                     public platform::events::PointerClickHandler {
public:
    static constexpr float kSwipeUpLength = 0.3f;
    static constexpr float kClickSpeed = 1.3f;

    platform::Ref<PlayerFacade> myPlayerFacade;
    platform::Color highlightColor = platform::Color::White();
    platform::Ref<platform::MeshRenderer> objectMaterial;
    platform::Color originalColor;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

private:
    PlayerFacade* MyPlayerFacade();
};

}  // namespace tessel
