/*
 * Drives a game from the menu through the countdown to play and back again. Canvas actions arrive
 * in Canvas_Action; StartGame hides the menu and waits for the countdown, and CountdownEnded sets
 * _isPlaying, which the button, focus and application pause checks depend on. StopGame undoes this
 * and is shared by quitting, leaving and a finished game, of which only the last writes to the
 * store. The canvas, countdown, hand controllers and stand may each be missing, and their steps
 * are then skipped.
 */
#include "training/minigames/memorywall/shell/MemoryWallGameController.h"

#include "platform/core/Clock.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/text/Format.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/GameHandControllers.h"
#include "training/minigames/arena/PlayerStand.h"
#include "training/minigames/memorywall/shell/DataManager.h"
#include "training/minigames/memorywall/shell/LocaleManager.h"
#include "training/minigames/memorywall/shell/MemoryWallGameCanvas.h"
#include "training/platform/backend/DateTimeUtils.h"
#include "training/platform/rig/InputSystem.h"
#include "training/platform/rig/Player.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/scenes/IGameMoment.h"

namespace Mindloft::MemoryWall {

using MiniGames::Raise;
using PositionType = Rooms::Void::PositionType;

// Constructor and destructor are defined here because the header only forward-declares
// DataManager, and unique_ptr needs the complete type to delete it.
MemoryWallGameController::MemoryWallGameController() = default;
MemoryWallGameController::~MemoryWallGameController() = default;

void MemoryWallGameController::Awake() {
    if (MemoryWallGameCanvas* canvas = _canvas.Get()) {
        platform::Ref<MemoryWallGameController> self(this);
        canvas->Action = [self](MemoryWallGameCanvas*, MemoryWallGameCanvas::ActionType action) {
            if (self) {
                // The action travels as a number because the header only forward-declares the
                // canvas, so its nested enum cannot be named there; Canvas_Action casts it back.
                self->Canvas_Action(static_cast<int32_t>(action));
            }
        };
    }
    if (_countdown) {
        _countdown->_startText = LocaleManager::Localize(LocaleManager::COUNTDOWN_START);
    }
}

void MemoryWallGameController::Start() {
    _dataManager = std::make_unique<DataManager>();
    if (MemoryWallGameCanvas* canvas = _canvas.Get()) {
        // The screens get a plain pointer to the store, which this controller owns. It must be set
        // before the canvas is shown, because the menu decides then whether Profile can be
        // pressed.
        canvas->SetDataManager(_dataManager.get());
        canvas->Enable(true);
    }
    Raise(Loaded, this);
}

void MemoryWallGameController::Canvas_Action(int32_t action) {
    switch (static_cast<MemoryWallGameCanvas::ActionType>(action)) {
        case MemoryWallGameCanvas::ActionType::Play:
            StartGame();
            break;
        case MemoryWallGameCanvas::ActionType::Resume:
            Pause(false);
            break;
        case MemoryWallGameCanvas::ActionType::Stop:
            StopGame();
            // StopGame leaves the time scale alone, so a game quit from the pause screen needs
            // this to set time running again.
            Pause(false);
            break;
        case MemoryWallGameCanvas::ActionType::Exit:
            StopGame();
            ExitGame();
            break;
    }
}

// --- A game ---

void MemoryWallGameController::StartGame() {
    if (_canvas) {
        _canvas->Enable(false);
    }
    Raise(GameWillStart, this);
    if (_controllers) {
        tessel::Player* player = tessel::Player::Instance();
        _controllers->Attach(player ? player->ControllerManager() : nullptr);
    }
    if (!_countdown) {
        CountdownEnded();
        return;
    }
    // A countdown still running from an earlier start is cancelled first, so one start leads to
    // one CountdownEnded.
    if (_countdown->IsRunning()) {
        _countdown->Cancel();
    }
    platform::Ref<MemoryWallGameController> self(this);
    _countdown->StartCountdown([self](tessel::Countdown*) {
        if (self) {
            self->CountdownEnded();
        }
    });
}

void MemoryWallGameController::CountdownEnded() {
    // Panels and flag are set before GameStart is raised, so its handler finds the panels enabled
    // and IsPlaying true. The start level is -1 when there is no store yet.
    EnablePanels(true);
    _isPlaying = true;
    Raise(GameStart, this, _dataManager ? _dataManager->Data().Level() : -1);
}

// Does not ask whether a game is running: Exit from the menu comes through here too and also
// raises GameStop. The flag is cleared before the event, so a handler sees IsPlaying false.
void MemoryWallGameController::StopGame() {
    EnablePanels(false);
    if (_countdown && _countdown->IsRunning()) {
        // A game stopped during its countdown must not start when the countdown ends.
        _countdown->Cancel();
    }
    if (_canvas) {
        _canvas->Enable(true);
    }
    if (_controllers) {
        _controllers->Remove();
    }
    _isPlaying = false;
    Raise(GameStop, this);
}

void MemoryWallGameController::GameEnded(int32_t score, int32_t endLevel) {
    // StopGame opens the menu first, and EnableStats then replaces it. The session must be added
    // between the two, or the statistics would be drawn without the game just finished.
    StopGame();
    if (_dataManager) {
        _dataManager->AddSession(score, endLevel);
    }
    if (_canvas) {
        _canvas->EnableStats();
    }
}

void MemoryWallGameController::ExitGame() {
    Raise(WillUnload, this);
    tessel::TesselThirdPartyExperienceController::ReturnToHomeEnvironment();
}

// --- Pause ---

bool MemoryWallGameController::PauseButtonPressed() {
    const platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Current();
    for (platform::Button button :
         {platform::Button::Back, platform::Button::Start, platform::Button::Two, platform::Button::Four}) {
        if (headset.GetDown(button, platform::ControllerKind::Active)) {
            return true;
        }
    }
    return false;
}

void MemoryWallGameController::Update() {
    // _isPlaying stays true during a pause, so another press only repeats Pause(true); buttons
    // pressed in the menu or the countdown are ignored.
    if (_isPlaying && PauseButtonPressed()) {
        Pause(true);
    }
}

void MemoryWallGameController::OnApplicationPause(bool paused) {
    if (_isPlaying) {
        Pause(paused);
    }
}

void MemoryWallGameController::OnApplicationFocus(bool focused) {
    if (_isPlaying) {
        Pause(!focused);
    }
}

// Pause(false) sets the time scale to 1 whatever it was before, and leaves the canvas as it is.
// After a regained focus the pause screen therefore stays up until one of its buttons hides the
// canvas.
void MemoryWallGameController::Pause(bool pause) {
    m_IsPaused = pause;
    platform::Time::SetTimeScale(pause ? 0.0 : 1.0);
    if (pause && _canvas) {
        _canvas->EnablePause();
    }
    // Only a hub of the game's own: the player rig's hub also presses the pause screen's buttons.
    if (_inputSystem) {
        _inputSystem->SetEnabled(!pause);
    }
}

// --- The stand ---

Rooms::Void::IPlayerStand* MemoryWallGameController::Stand() const {
    if (Rooms::Void::PlayerStand* stand = _playerStand.Get()) {
        return stand;
    }
    Rooms::Void::IArenaRoom* arena = MiniGames::MiniGameSeams::Arena.Get();
    return arena ? arena->PlayerStand() : nullptr;
}

void MemoryWallGameController::EnablePanels(bool enable) {
    Rooms::Void::IPlayerStand* stand = Stand();
    if (!stand) {
        return;
    }
    if (enable) {
        stand->Enable({PositionType::FrontLeft, PositionType::FrontRight});
    } else {
        stand->Disable();
    }
}

Rooms::Void::IPlayerStandPanel* MemoryWallGameController::GetStandPanel(PositionType position) const {
    Rooms::Void::IPlayerStand* stand = Stand();
    return stand ? stand->GetPanel(position) : nullptr;
}

void MemoryWallGameController::SetStandText(PositionType position, const char* formatKey,
                                            const std::string& value) {
    if (Rooms::Void::IPlayerStandPanel* panel = GetStandPanel(position)) {
        // A key without a text falls back to "{0}", which shows the bare value. UpdateRound(3)
        // puts "Round", a line break and "3" on the front left panel.
        panel->SetText(platform::text::Format(LocaleManager::Localize(formatKey).value_or("{0}"), value));
    }
}

void MemoryWallGameController::UpdateRound(int32_t round) {
    SetStandText(PositionType::FrontLeft, LocaleManager::PANEL_GAME_ROUND_FORMAT, std::to_string(round));
}

void MemoryWallGameController::UpdateScore(int32_t score) {
    SetStandText(PositionType::FrontRight, LocaleManager::PANEL_GAME_SCORE_FORMAT, std::to_string(score));
}

// Uses the same front left panel as UpdateRound, so whichever is called last is what the player
// reads.
void MemoryWallGameController::UpdateTime(float seconds) {
    SetStandText(PositionType::FrontLeft, LocaleManager::PANEL_GAME_TIME_FORMAT,
                 tessel::DateTimeUtils::FormatTime(seconds));
}

void MemoryWallGameController::LogMoment(std::shared_ptr<tessel::IGameMoment>) {}

}  // namespace Mindloft::MemoryWall
