#pragma once

#include "platform/core/Behaviour.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// Gives any pointer target a click sound and a pulse: the minor click when the pointer enters it, the
// medium click when it is clicked.
class TesselAudioInteractableController : public platform::Behaviour,
                                          public platform::events::PointerEnterHandler,
                                          public platform::events::PointerClickHandler {
public:
    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;
};

}  // namespace tessel
