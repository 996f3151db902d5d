/*
 * Switches the puzzle's panels and sounds on button presses, and clears up after a finished game.
 * Start looks up the sound manager and the reload service, either of which may be absent; calls on
 * them are guarded. Update polls the flag GameSelector raises, so the game object is removed from
 * the menu's frame and not from inside the game-over event.
 */
#include "games/casual/tenbyten/TenTenUiManager.h"

#include "braingames/frame/hub/VarnesseHandler.h"
#include "games/casual/base/RestartButton.h"
#include "games/casual/tenbyten/GameSelector.h"
#include "platform/core/World.h"

namespace tessel {

void TenTenUiManager::Start() {
    m_Sounds = platform::Ref<varnesse::SoundManager>(platform::FindFirst<varnesse::SoundManager>());
    m_Reload = platform::Ref<ReloadHandler>(platform::FindFirst<ReloadHandler>());
}

void TenTenUiManager::Update() {
    if (!GameSelector::isGameOver) {
        return;
    }
    Destroy1010();
    // Lowered once handled; left up, each later frame would look for a game to destroy and bring
    // the closing panel back.
    GameSelector::isGameOver = false;
    Show(GamePanel, false);
    Show(guestPanel, true);
}

void TenTenUiManager::Show(const platform::Ref<platform::Entity>& panel, bool shown) {
    if (panel) {
        panel->SetActive(shown);
    }
}

void TenTenUiManager::Click() {
    if (m_Sounds && m_Sounds->buttonAudioSource && m_Sounds->buttonClickClip) {
        m_Sounds->buttonAudioSource->PlayOneShot(m_Sounds->buttonClickClip);
    }
}

void TenTenUiManager::PlayBtn() {
    Click();
    Show(MainMenuPanel, false);
    // The title goes at once; the game panel and the music come one second later.
    Invoke("Gamestart", kStartDelaySeconds, [this] { Gamestart(); });
}

void TenTenUiManager::Gamestart() {
    if (m_Sounds && m_Sounds->bgAudio) {
        m_Sounds->bgAudio->SetEnabled(true);
    }
    Show(GamePanel, true);
}

void TenTenUiManager::InstructionBtnClick() {
    Click();
    Show(InstructionPanel, true);
    Show(MainMenuPanel, false);
}

void TenTenUiManager::InstructionPanelBackBtn() {
    Click();
    Show(InstructionPanel, false);
    Show(MainMenuPanel, true);
}

void TenTenUiManager::SoundToggle() {
    // Flipped first, so the audio and both icons below follow the new state: from on, the music
    // pauses and mute shows.
    soundOnOff = !soundOnOff;
    if (m_Sounds && m_Sounds->bgAudio) {
        if (soundOnOff) {
            m_Sounds->bgAudio->UnPause();
        } else {
            m_Sounds->bgAudio->Pause();
        }
    }
    Show(volUp, soundOnOff);
    Show(mute, !soundOnOff);
}

// The saved game is emptied first, as the restart button does, so that the new copy begins a new
// game rather than resuming this one. In the hub, which hosts no reload service, the hub makes the
// new copy.
void TenTenUiManager::ReloadButton() {
    RestartButton::ForgetCurrentGame();
    if (m_Reload) {
        m_Reload->ReloadExperience();
    } else if (VarnesseHandler* hub = VarnesseHandler::Instance()) {
        hub->ReloadGame();
    }
}

void TenTenUiManager::Exit() {
    Click();
}

void TenTenUiManager::Destroy1010() {
    if (platform::Entity* game = platform::FindEntity(kGameObjectName)) {
        platform::Destroy(game);
    }
}

}  // namespace tessel
