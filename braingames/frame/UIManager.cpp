/*
 * Runs a brain game's menu from play button to end panels. PlayBtn opens the mode choice,
 * ChooseMode hands the mode to GameHolder and schedules Gamestart, and Gamestart switches on the
 * game and, for timed games, the Timer. From then on Update asks once per frame whether the game
 * is over. The game id decides the path at most steps, and pausing works through the global time
 * scale, which each way out of the menu has to restore.
 */
#include "braingames/frame/UIManager.h"

#include <algorithm>
#include <array>

#include "braingames/frame/GameHolder.h"
#include "braingames/frame/GameLookup.h"
#include "braingames/frame/Timer.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {
namespace {

// These games end through flags instead of the Timer. The list is independent of GameHolder's
// table: 17, 25, 44 and 55 are in both.
constexpr std::array<int32_t, 16> kNonTimerGames = {4,  17, 24, 25, 27, 29, 32, 36,
                                                    42, 44, 47, 48, 52, 54, 55, 59};

void SetShown(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

bool LoggedIn(Main* main) {
    return main && main->Web && main->Web->login;
}

}  // namespace

bool UIManager::IsNonTimerGame(int32_t gameId) {
    return std::find(kNonTimerGames.begin(), kNonTimerGames.end(), gameId) != kNonTimerGames.end();
}

void UIManager::Start() {
    gameHolder = FindForGame<GameHolder>(entity());
    soundManager = platform::FindFirst<varnesse::SoundManager>();
    timer = FindForGame<Timer>(entity());
    nonTimerGameOver = false;
    HasTriggeredGameOver = false;
}

void UIManager::PlayClick() {
    if (soundManager && soundManager->buttonAudioSource && soundManager->buttonClickClip) {
        soundManager->buttonAudioSource->PlayOneShot(soundManager->buttonClickClip);
    }
}

void UIManager::PlayBtn() {
    Main* main = Main::Instance();
    if (LoggedIn(main) && main->ScoreSender) {
        main->ScoreSender->isSending = 0;
        main->ScoreSender->gameId = _GameId;
        getScore = true;
    }
    HasTriggeredGameOver = false;
    PlayClick();
    SetShown(MainMenuPanel, false);
    SetShown(GameModePanel, true);
}

void UIManager::ChooseMode(int32_t mode) {
    PlayClick();
    if (gameHolder) {
        // Written before the start delay, so the manager already has its mode when Gamestart
        // switches it on.
        gameHolder->GameMode(_GameId, mode);
    }
    SetShown(GamePanel, true);
    SetShown(GameModePanel, false);
    SetShown(loadingAnim, true);
    Invoke("Gamestart", kStartDelaySeconds, [this] { Gamestart(); });
}

void UIManager::Gamestart() {
    if (_GameId != 32 && _GameId != 42 && soundManager && soundManager->bgAudio) {
        soundManager->bgAudio->SetEnabled(true);
        // Music switched off while the game was loading stays off when it starts.
        if (!soundOnOff) {
            soundManager->bgAudio->Pause();
        }
    }
    SetShown(loadingAnim, false);
    if (gameHolder) {
        // Called for ids without a row too, because it also sets the isEnabled flag that
        // PauseBtnClick requires.
        gameHolder->GameholderEnabled(_GameId, true);
    }
    if (!IsNonTimerGame(_GameId) && timer) {
        // Switching on runs Timer's OnEnable, which arms oneTimeActivation for this round.
        timer->SetEnabled(true);
    }
    HasTriggeredGameOver = false;
}

void UIManager::ShowPlayArea(bool shown) {
    if (!GamePanel) {
        return;
    }
    // A game that starts by itself keeps its manager in the play area, whose routines hiding would end.
    if (_GameId == 30 || _GameId == 24 || !GameHolder::Dispatches(_GameId)) {
        // Scale 0 hides the area but leaves it active, so its routines keep running. Game 30 takes
        // this path although GameHolder has a row for it.
        float scale = shown ? 1.0f : 0.0f;
        GamePanel->SetLocalScale({scale, scale, scale});
    } else {
        GamePanel->SetActive(shown);
    }
}

void UIManager::PauseBtnClick() {
    PlayClick();
    if (!gameHolder || !gameHolder->isEnabled) {
        return;
    }
    // Copied first because onOff is flipped before the branch that depends on its old value.
    const bool panelWasOpen = onOff;
    pause = !pause;
    onOff = !panelWasOpen;
    if (panelWasOpen) {
        ShowPlayArea(true);
        SetShown(PauseMenuPanel, false);
        Resume();
    } else {
        ShowPlayArea(false);
        SetShown(PauseMenuPanel, true);
        pauseg();
    }
}

void UIManager::pauseg() {
    // Drops a pause that is still waiting, so at most one is pending and m_PendingPause always
    // refers to it.
    StopRoutine(m_PendingPause);
    m_PendingPause = StartRoutine(PauseAfterDelay());
}

platform::Routine UIManager::PauseAfterDelay() {
    co_await platform::WaitForSeconds(kPauseDelaySeconds);
    platform::Time::SetTimeScale(0.0);
}

void UIManager::Resume() {
    // A pause still waiting for its 0.3 s would otherwise freeze the game that was just resumed.
    StopRoutine(m_PendingPause);
    platform::Time::SetTimeScale(1.0);
}

void UIManager::resumeg() {
    Resume();
}

void UIManager::MainMenuBtnClick() {
    PlayClick();
    // The time scale is not tied to this scene, so it is set back before loading; otherwise a
    // paused game would leave the next scene frozen.
    Resume();
    platform::SceneManager::Current().LoadScene(kBrainGamesScene);
}

void UIManager::Exit() {
    PlayClick();
    Resume();
}

void UIManager::InstructionBtnClick() {
    PlayClick();
    SetShown(InstructionPanel, true);
    SetShown(MainMenuPanel, false);
}

void UIManager::InstructionPanelBackBtn() {
    PlayClick();
    SetShown(InstructionPanel, false);
    SetShown(MainMenuPanel, true);
}

void UIManager::GameModePanelBackBtn() {
    PlayClick();
    SetShown(GameModePanel, false);
    SetShown(MainMenuPanel, true);
}

void UIManager::SoundToggle() {
    PlayClick();
    const bool wasOn = soundOnOff;
    soundOnOff = !soundOnOff;
    if (soundManager && soundManager->bgAudio) {
        if (wasOn) {
            soundManager->bgAudio->Pause();
        } else {
            soundManager->bgAudio->UnPause();
        }
    }
    SetShown(volUp, soundOnOff);
    SetShown(mute, !soundOnOff);
}

bool UIManager::IsOver() {
    if (IsNonTimerGame(_GameId)) {
        // The score system clears the first flag as it sets the second, in whichever order the two
        // run in a frame; either means the game has ended.
        return *nonTimerGameOver || *HasTriggeredGameOver;
    }
    // While paused, during a question or before Gamestart has switched the timer on, no time is
    // counted and the game cannot end.
    if (pause || questionHold || !timer || !timer->Enabled()) {
        return false;
    }
    // The check itself advances the countdown, so IsOver must be called just once per frame; a
    // second call would take the frame's time off twice.
    timer->TimeCalculation();
    return timer->timeUp;
}

void UIManager::Update() {
    // Stays true after the time has run out, so the panels are set again each frame; repeating
    // those calls with the same values is expected.
    if (IsOver()) {
        ShowEndPanels();
    }
}

void UIManager::ShowEndPanels() {
    // A game that starts by itself sees its end from the play area, so it is only shrunk away.
    ShowPlayArea(false);
    Main* main = Main::Instance();
    if (!main) {
        SetShown(guestPanel, true);
        SetShown(playAgainPanel, false);
    } else if (LoggedIn(main)) {
        SetShown(playAgainPanel, true);
        SetShown(guestPanel, false);
    }
}

}  // namespace tessel
