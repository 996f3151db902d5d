#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// A 3D object the laser points at and presses: it goes on the "PhysicsInteractable" layer when it
// wakes and relays the pointer's enter, exit and click to the events wired in the scene. Without a
// collider the laser cannot find it, which it says at wake.
class VrInteractable : public platform::Behaviour,
                       public platform::events::PointerEnterHandler,
                       public platform::events::PointerExitHandler,
                       public platform::events::PointerClickHandler {
public:
    static constexpr const char* kLayer = "PhysicsInteractable";

    platform::Event<> PointerEnter;
    platform::Event<> PointerExit;
    platform::Event<> PointerClick;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

// The home room's name for the same relay.
class TesselVrInteractable : public VrInteractable {};

}  // namespace tessel
