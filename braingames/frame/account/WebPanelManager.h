#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

class Web;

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

    // Shows the pages of the login state: the progress page when logged in, the guest page for a
    // guest, else the login page.
    void OnWebPrefabClicked();
    void GuestPanelLoginBtn();
    void Keyboardn();
    void keyboardhide();
    void SummaryBtn();
    void CompareBtn();
    void ResetBtn();

protected:
    void Start() override;

private:
    static inline platform::PerDevice<platform::Ref<WebPanelManager>> s_Instance;
};

// Shows or hides a page that the scene may leave out.
void ShowPage(const platform::Ref<platform::Entity>& page, bool shown);
// The scene's account client, or none.
Web* AccountWeb();
// A form refused before anything was sent: the message panel shows why, without a greeting.
void ShowRefusal(const char* message);

}  // namespace tessel
