#pragma once

#include "app/position/UserPosition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel::Position {

class TesselPositionController;

// A teleport hotspot bound to one position: pointing at it plays the hover sound and shows the marker
// on the seat the user would get, clicking moves the user there. During the controls tutorial only
// the tutorial's goal reacts (other clicks flash the refusal); during the guided tour none does.
class TesselTeleportPosition : public platform::Behaviour,
                               public platform::events::PointerEnterHandler,
                               public platform::events::PointerExitHandler,
                               public platform::events::PointerClickHandler {
public:
    static constexpr int32_t kControlsTutorial = 0;
    static constexpr int32_t kGuidedTour = 1;

    UserPosition associatedPosition = UserPosition::Entertainment;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    // True while a tutorial keeps this hotspot from reacting.
    bool BlockedByTutorial() const;

    platform::Ref<TesselPositionController> _positionController;
};

}  // namespace tessel::Position
