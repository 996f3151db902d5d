#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// Which pages of the account panel are shown. The account client shows its messages here.
class WebPanelManager : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> loginpanel;
    platform::Ref<platform::Entity> registerpanel;
    platform::Ref<platform::Entity> messagePannel;
    platform::Ref<platform::Entity> loginRegPanel;
    platform::Ref<platform::Entity> resetPanel;
    platform::Ref<platform::Entity> guestPanel;
    platform::Ref<platform::Entity> trackPanel;
    platform::Ref<platform::Entity> summaryPanel;
    platform::Ref<platform::Entity> comparePanel;
    platform::Ref<platform::Entity> keyboard;
    platform::Ref<platform::Entity> guestLoginBtn;

    // The scene's panel manager once it has started, or none.
    static WebPanelManager* Instance() { return s_Instance->Get(); }

    // Refreshes the pages after a change of the login state.
    void OnWebPrefabClicked() {}

protected:
    void Start() override { s_Instance = platform::Ref<WebPanelManager>(this); }

private:
    static inline platform::PerDevice<platform::Ref<WebPanelManager>> s_Instance;
};

}  // namespace tessel
