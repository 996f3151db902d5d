#pragma once

#include "platform/core/Behaviour.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// The globe's click target that starts the outside travel app, on headsets that have it, from the
// Travel position and never from local files.
class GlobeInteractions : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    static constexpr const char* kTravelAppName = "Wander";
    static constexpr const char* kTravelAppToken = "2ce66cdd";

    void OnPointerClick(platform::events::PointerEventData& eventData) override;
    void LaunchTravelApp();
};

}  // namespace tessel
