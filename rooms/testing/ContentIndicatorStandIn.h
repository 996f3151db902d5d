#pragma once

#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"

namespace tessel::testing {

// A networked content indicator as the room creates it over the relay: it keeps its first
// creation-data item (the JSON of the video or photo it shows) and lists itself while it lives.
class ContentIndicatorStandIn : public platform::Behaviour {
public:
    // The templates' names, as the room controller's indicator templates are set in the scene.
    static constexpr const char* kVideoTemplate = "ContentIndicator";
    static constexpr const char* kPhotoTemplate = "ContentIndicatorPhotoUi";

    enum class Kind { Video, Photo };

    // Registers both templates (once per process; every device shares them).
    static void RegisterTemplates();
    // The current device's live indicators, oldest first.
    static std::vector<ContentIndicatorStandIn*> Live();

    Kind kind = Kind::Video;
    // The first creation-data item when it is text; empty otherwise.
    std::string content;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The indicators' view for the home room: the live stand-ins of each kind.
struct StandInIndicators : ContentIndicatorView {
    std::vector<platform::Entity*> VrContentIndicators() const override;
    std::vector<platform::Entity*> PhotoIndicators() const override;
};

}  // namespace tessel::testing
