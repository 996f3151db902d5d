#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
}
namespace varnesse {
class SoundManager;
}

namespace tessel {

class GameHolder;
class Timer;

// Each brain game's menu: from the title panel to the choice of mode, the start three seconds later,
// pause and resume, the music switch, and the end panels once the game is over. A timed game ends
// with its Timer; a non-timer game ends by its own rule and raises nonTimerGameOver.
class UIManager : public platform::Behaviour {
public:
    // Where the main-menu button leads: the brain games' own scene (the app's first scene is its loader).
    static constexpr const char* kBrainGamesScene = "BrainGames";
    static constexpr float kStartDelaySeconds = 3.0f;
    static constexpr float kPauseDelaySeconds = 0.3f;

    int32_t _GameId = 0;
    bool soundOnOff = true;
    bool onOff = false;
    bool pause = false;
    // Set by a game while a question waits for its answer: the countdown stands still then too, apart
    // from the pause the pause button toggles.
    bool questionHold = false;
    // Shared by every brain game.
    static inline platform::PerDevice<bool> nonTimerGameOver;
    static inline platform::PerDevice<bool> HasTriggeredGameOver;
    // Set by the play button while the account's best scores are to be read; cleared by the account
    // client once they arrived.
    static inline platform::PerDevice<bool> getScore;
    platform::Ref<platform::Entity> volUp;
    platform::Ref<platform::Entity> mute;
    platform::Ref<platform::Entity> loadingAnim;
    platform::Ref<platform::Entity> MainMenuPanel;
    platform::Ref<platform::Entity> GameModePanel;
    platform::Ref<platform::Entity> InstructionPanel;
    platform::Ref<platform::Entity> GamePanel;
    platform::Ref<platform::Entity> playAgainPanel;
    platform::Ref<platform::Entity> guestPanel;
    platform::Ref<platform::Entity> PauseMenuPanel;
    platform::Ref<Timer> timer;
    platform::Ref<varnesse::SoundManager> soundManager;
    platform::Ref<GameHolder> gameHolder;

    // Whether a game id ends by its own rule rather than by the timer.
    static bool IsNonTimerGame(int32_t gameId);

    void PlayBtn();
    void BeginnerMode() { ChooseMode(1); }
    void IntermediateMode() { ChooseMode(2); }
    void AdvancedMode() { ChooseMode(3); }
    void Gamestart();
    void PauseBtnClick();
    void pauseg();
    void resumeg();
    void MainMenuBtnClick();
    void Exit();
    void InstructionBtnClick();
    void InstructionPanelBackBtn();
    void GameModePanelBackBtn();
    void SoundToggle();
    void WaitForSecond() { getScore = false; }

protected:
    void Start() override;
    void Update() override;

private:
    void ChooseMode(int32_t mode);
    void PlayClick();
    bool IsOver();
    void ShowEndPanels();
    // Every way out of a pause (or of the game) runs on at normal speed.
    void Resume();
    // Game panels of the ids whose play area must keep running are shrunk rather than hidden.
    void ShowPlayArea(bool shown);
    platform::Routine PauseAfterDelay();

    platform::RoutineHandle m_PendingPause;
};

}  // namespace tessel
