#pragma once

#include "braingames/frame/hub/ReloadHandler.h"
#include "braingames/frame/hub/SoundManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace tessel {

// The block puzzle's menu in the brain-games collection: the title with play and how to play, the
// game panel, the sound switch, starting again, and the closing panel once a game is over.
class TenTenUiManager : public platform::Behaviour {
public:
    static constexpr float kStartDelaySeconds = 1.0f;
    static constexpr const char* kGameObjectName = "1010";

    platform::Ref<platform::Entity> MainMenuPanel;
    platform::Ref<platform::Entity> InstructionPanel;
    platform::Ref<platform::Entity> GamePanel;
    platform::Ref<platform::Entity> guestPanel;
    platform::Ref<platform::Entity> volUp;
    platform::Ref<platform::Entity> mute;
    bool soundOnOff = true;

    void PlayBtn();
    void Gamestart();
    void InstructionBtnClick();
    void InstructionPanelBackBtn();
    void SoundToggle();
    // A new game: the one in progress is forgotten and the game is made anew.
    void ReloadButton();
    void Exit();
    void Destroy1010();

protected:
    void Start() override;
    void Update() override;

private:
    void Click();
    static void Show(const platform::Ref<platform::Entity>& panel, bool shown);

    platform::Ref<varnesse::SoundManager> m_Sounds;
    platform::Ref<ReloadHandler> m_Reload;
};

}  // namespace tessel
