#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/minigames/MiniGameSeams.h"

namespace tessel {
class Countdown;
class IGameMoment;
class InputSystem;
}  // namespace tessel

namespace Mindloft::MiniGames {
class GameHandControllers;
}

namespace Mindloft::Rooms::Void {
class PlayerStand;
}

namespace Mindloft::MemoryWall {

class DataManager;
class MemoryWallGameCanvas;

// Runs the Memory Wall as an experience of its own: the menu canvas, the start countdown, the
// stand's round and score panels, pause by the controller's buttons or when the application loses
// focus, the local store of finished games, and the way back to the home environment.
//
// The game follows its five events; each holds one handler and is raised only when one is set. The
// store is written only when a game ends: quitting or leaving mid-game records nothing.
class MemoryWallGameController : public platform::Behaviour {
public:
    using OnEvent = std::function<void(MemoryWallGameController* sender)>;
    using OnGameStart = std::function<void(MemoryWallGameController* sender, int32_t startLevel)>;

    // Scene settings.
    platform::Ref<MiniGames::GameHandControllers> _controllers;
    platform::Ref<tessel::Countdown> _countdown;
    // The stand whose front panels show the round and score; without one, the arena's.
    platform::Ref<Rooms::Void::PlayerStand> _playerStand;
    platform::Ref<MemoryWallGameCanvas> _canvas;
    // A hub of the game's own, switched off while paused; the player rig's hub is never switched off,
    // as it also presses the menus.
    platform::Ref<tessel::InputSystem> _inputSystem;

    OnEvent Loaded;
    OnEvent WillUnload;
    OnEvent GameWillStart;
    OnGameStart GameStart;
    OnEvent GameStop;

    MemoryWallGameController();
    ~MemoryWallGameController() override;

    void StartGame();
    void StopGame();
    void ExitGame();
    void Pause(bool pause);
    // The game's end: the run stops, the store records it and the statistics show.
    virtual void GameEnded(int32_t score, int32_t endLevel);
    virtual void UpdateRound(int32_t round);
    virtual void UpdateScore(int32_t score);
    void UpdateTime(float seconds);
    // Moments are not kept by the stand-alone wall.
    virtual void LogMoment(std::shared_ptr<tessel::IGameMoment> moment);
    void EnablePanels(bool enable);
    Rooms::Void::IPlayerStandPanel* GetStandPanel(Rooms::Void::PositionType position) const;
    MiniGames::GameHandControllers* HandObjects() const { return _controllers.Get(); }

    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return m_IsPaused; }
    // None before the controller first runs.
    DataManager* Store() const { return _dataManager.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Canvas_Action(int32_t action);
    void CountdownEnded();
    Rooms::Void::IPlayerStand* Stand() const;
    void SetStandText(Rooms::Void::PositionType position, const char* formatKey, const std::string& value);
    static bool PauseButtonPressed();

    bool _isPlaying = false;
    bool m_IsPaused = false;
    std::unique_ptr<DataManager> _dataManager;
};

}  // namespace Mindloft::MemoryWall
