#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace varnesse {

// The account panels of the brain-games scene, for the screens that show and hide them.
class PanelManager : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> loginRegPanel;
    platform::Ref<platform::Entity> guestPanel;
    platform::Ref<platform::Entity> trackPanel;
    platform::Ref<platform::Entity> gameSelectionPanel;
    platform::Ref<platform::Entity> msgPanel;
};

}  // namespace varnesse
