/*
 * Declares the component that holds a session's scene settings, its running state and the steps
 * that move it along. The level counters, the timer and the gun reference are shared by the steps,
 * so a change to one step can affect the others. Hides repeat within a level, finds are counted
 * towards the next level, and the move to that level waits for a pause. GameManager_test.cpp reads
 * and sets the public fields directly and pins down how they behave during play.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "training/minigames/hideandseek/HideAndSeekLevelRules.h"
#include "training/platform/audio/SFX.h"

namespace platform {
class Entity;
}

namespace tessel {
class ScoreManager;
}

namespace Mindloft::MiniGames {
class GameController;
class GameHandControllers;
}  // namespace Mindloft::MiniGames

namespace Mindloft::MiniGames::HideAndSeek {

class HiddingSpot;
class HiddingSpotsGenerator;
class HideAndSeekRobot;
class RevealGun;
class Tutorial;

// A found dance and the sound that goes with it.
struct FoundAnimation {
    std::string animation;
    Audio::SFX::HideAndSeek audio = Audio::SFX::HideAndSeek::RobotFound;
};

// Runs Hide and Seek under the game-scene controller: the ring of spots, the levels, the finds and
// misses of the light gun, the timer and the end of the game.
class GameManager : public platform::Behaviour {
public:
    // Scene settings.
    platform::Ref<Mindloft::MiniGames::GameController> _gameController;
    platform::Ref<GameHandControllers> _handControllersManager;
    platform::Ref<Tutorial> _tutorialManager;
    platform::Ref<HideAndSeekRobot> robot;
    platform::Ref<HideAndSeek::HiddingSpotsGenerator> _hiddingSptosGenerator;
    platform::Ref<tessel::ScoreManager> _scoreManager;
    platform::Ref<HideAndSeek::HiddingSpotsGenerator> _hiddingSpotsGenerator;
    glm::vec3 _robotPosition{0.0f};
    std::vector<FoundAnimation> _robotFoundAnimations;
    FoundAnimation _robotFoundStockAniamtion;
    float gameSessionTime = 180.0f;
    float spawnPointDistanceVariation = 3.5f;
    float secondsToTeleport = 4.0f;
    // Generate in HiddingSpotsGenerator makes no spots for a count of zero, which is the default
    // of hidingSpotsCount below.
    float secondsToTeleportQuickly = 2.0f;
    float minTimeToPlayHint = 4.0f;
    float maxTimeToPlayHint = 8.0f;
    // Seconds between the find that completes a level and the change of currentLevel; the old
    // level still stands during this pause.
    float timeBetweenLevels = 3.0f;
    int32_t findsToIncrementLevel = 5;
    int32_t hidingSpotsCount = 0;
    float hidingSpotsDistance = 0.0f;
    // Indexed by currentLevel. The tests expect a start at level 9 to play index 4, and five more
    // finds there to stay at 4.
    std::vector<tessel::HideAndSeekLevelRules> levelsRules;
    std::string missFeedback;
    std::vector<std::string> distractorsPrefabs;

    // State.
    int32_t currentLevel = 0;
    int32_t currentNumDistractors = 1;
    bool gameStarted = false;
    // Seconds left, counting down from gameSessionTime once a game runs; a setting of 8 first
    // shows as "0:08" on the gun.
    float sessionTimerValue = -1.0f;
    // Counts towards findsToIncrementLevel and is back at 0 as soon as the completing find is
    // made, before the level itself changes.
    int32_t finds = 0;
    // Set by a miss while the robot hides; a miss that follows a find in the same hide leaves it
    // false.
    bool lastWasMiss = false;

    void LoadRobotLogic();
    void UnloadRobotLogic();
    void SpawnRevealGun();
    void DestroyRevealGun();
    void StartFirstLevel(int32_t level);
    void FinishGame(bool andExit);
    // With 50 base points, a multiplier of 3 adds 3 × 50 = 150 and takes the streak from 1 to 2. A
    // second find in the same hide adds nothing.
    void RobotFound(int32_t multiplier);
    void RobotMissed();
    void CollectHiddingSpots();

    // This accessor has the same name as the class it returns, so the class must be written with
    // its namespace here; the same holds for the other accessors named after their type.
    Mindloft::MiniGames::GameController* GameController() const { return _gameController.Get(); }
    Tutorial* TutorialManager() const { return _tutorialManager.Get(); }
    HideAndSeek::HiddingSpotsGenerator* HiddingSpotsGenerator() const { return _hiddingSpotsGenerator.Get(); }
    // Defined outside the header because the generator's class is only declared here, and reading
    // its list needs the full type.
    const std::vector<platform::Ref<HiddingSpot>>& HiddingSpots() const;
    tessel::ScoreManager* ScoreManager() const { return _scoreManager.Get(); }
    const std::vector<FoundAnimation>& FoundAnimations() const { return _robotFoundAnimations; }
    const FoundAnimation& FoundStockAniamtion() const { return _robotFoundStockAniamtion; }
    HideAndSeek::RevealGun* RevealGun() const { return _revealGun.Get(); }
    // The voiced tutorial's controller is playing its steps.
    bool IsTutorialRunning() const;
    const std::vector<platform::Ref<platform::Entity>>& Distractors() const { return _distractors; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnLoaded();
    void OnWillUnload();
    void OnGameStart(int32_t startLevel);
    void OnGamePaused(bool paused);
    void OnShot(bool hit, int32_t multiplier);
    platform::Routine StartLevel(int32_t level);
    platform::Routine EndLevel();
    void ApplyLevelRules(const tessel::HideAndSeekLevelRules& rules);
    void PlaceDistractors();
    void DestroyDistractors();
    void ShowHideArea(bool show);
    // The streak's clock runs only while the robot hides. After five seconds of hiding without a
    // find, the streak returns to 1.
    void UpdateStreak(float deltaTime);
    void UpdateTimer(float deltaTime);
    void LogMoment(bool success);

    static constexpr const char* kLevelRoutine = "StartLevel";
    static constexpr const char* kLevelEndRoutine = "EndLevel";

    // Null again once the game has ended, so callers of RevealGun() must check it outside a
    // session.
    platform::Ref<Mindloft::MiniGames::HideAndSeek::RevealGun> _revealGun;
    std::vector<platform::Ref<platform::Entity>> _distractors;
    bool m_PerFrameOn = false;
};

}  // namespace Mindloft::MiniGames::HideAndSeek
