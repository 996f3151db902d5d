/*
 * Switches the account panel's pages on and off from the login state, which it reads from the
 * account client through Main on each use. OnWebPrefabClicked chooses the pages for the whole
 * state and runs once at start; the button handlers then change only the pages they name. Pages,
 * texts and managers the scene lacks are skipped, so a partial scene is accepted.
 */
#include "braingames/frame/account/WebPanelManager.h"

#include "braingames/frame/account/Web.h"
#include "braingames/frame/account/WebManager.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/TrackAndTrainSoundManager.h"
#include "platform/core/Entity.h"

namespace tessel {

void ShowPage(const platform::Ref<platform::Entity>& page, bool shown) {
    if (page) {
        page->SetActive(shown);
    }
}

Web* AccountWeb() {
    Main* main = Main::Instance();
    return main ? main->Web.Get() : nullptr;
}

void ShowRefusal(const char* message) {
    if (WebPanelManager* panels = WebPanelManager::Instance()) {
        ShowPage(panels->messagePannel, true);
    }
    if (WebManager* texts = WebManager::Instance()) {
        if (texts->userName) {
            texts->userName->SetText("");
        }
        if (texts->messageText) {
            texts->messageText->SetText(message);
        }
    }
}

void WebPanelManager::Start() {
    s_Instance = platform::Ref<WebPanelManager>(this);
    OnWebPrefabClicked();
}

void WebPanelManager::OnWebPrefabClicked() {
    const Web* web = AccountWeb();
    // Login is tested before guest: with both flags true the progress pages are shown.
    if (web && web->login) {
        ShowPage(trackPanel, true);
        ShowPage(messagePannel, true);
        ShowPage(guestPanel, false);
        ShowPage(loginRegPanel, false);
        if (WebManager* texts = WebManager::Instance(); texts && texts->userName) {
            texts->userName->SetText("WELCOME");
        }
        return;
    }
    if (web && web->guest) {
        ShowPage(guestPanel, true);
        ShowPage(trackPanel, false);
        ShowPage(loginRegPanel, false);
        ShowPage(messagePannel, false);
        // The button is offered only while no game is selected.
        ShowPage(guestLoginBtn, !web->gameSelected);
        return;
    }
    // Also reached when there is no client, so a scene without Main gets the login page.
    ShowPage(loginRegPanel, true);
    ShowPage(loginpanel, true);
    ShowPage(messagePannel, false);
    ShowPage(registerpanel, false);
    ShowPage(guestPanel, false);
    ShowPage(trackPanel, false);
}

void WebPanelManager::GuestPanelLoginBtn() {
    TrackAndTrainSoundManager::Click();
    // The guest flag stays set, so a refresh before a login succeeds brings the guest page back.
    ShowPage(loginRegPanel, true);
    ShowPage(guestPanel, false);
}

void WebPanelManager::Keyboardn() {
    ShowPage(keyboard, true);
}

void WebPanelManager::keyboardhide() {
    ShowPage(keyboard, false);
}

void WebPanelManager::SummaryBtn() {
    TrackAndTrainSoundManager::Click();
    ShowPage(summaryPanel, true);
    ShowPage(comparePanel, false);
}

void WebPanelManager::CompareBtn() {
    TrackAndTrainSoundManager::Click();
    ShowPage(summaryPanel, false);
    ShowPage(comparePanel, true);
}

void WebPanelManager::ResetBtn() {
    ShowPage(loginpanel, false);
    ShowPage(registerpanel, false);
    ShowPage(messagePannel, false);
    ShowPage(resetPanel, true);
}

}  // namespace tessel
