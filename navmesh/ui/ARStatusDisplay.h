#pragma once

#include <string>
#include <vector>

#include "navmesh/ar/ARCloudFacade.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Brightwarp::UI {

// The AR-cloud localisation state as the text the scene gives for it.
class ARStatusDisplay : public platform::Behaviour {
public:
    struct StateToDisplayString {
        ARCloudFacade::LocalizationState state = ARCloudFacade::LocalizationState::Unknown;
        std::string displayString;
    };

    std::vector<StateToDisplayString> DisplayLookup;
    platform::Ref<platform::ui::Text> Display;

    // The first entry for the state sets the label; with none the label keeps its text.
    void UpdateDisplay(ARCloudFacade::LocalizationState newState);
    void HandleLocalizationEvent(ARCloudFacade::LocalizationEvent eventId);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Brightwarp::UI
