#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar/DateTime.h"
#include "training/platform/scenes/IGameMoment.h"

namespace tessel {

// A record carried between the training scenes: names the scene (or object) that made it.
class SceneData {
public:
    SceneData() = default;
    explicit SceneData(std::optional<std::string> fromScene) : m_FromSceneName(std::move(fromScene)) {}
    virtual ~SceneData() = default;

    const std::optional<std::string>& FromSceneName() const { return m_FromSceneName; }
    void SetFromSceneName(std::optional<std::string> name) { m_FromSceneName = std::move(name); }

private:
    std::optional<std::string> m_FromSceneName;
};

// What a training game is started with. Levels count from 0.
class SceneDataToGame : public SceneData {
public:
    SceneDataToGame(std::string gameSceneName, std::optional<std::string> fromScene)
        : SceneData(std::move(fromScene)), GameSceneName(std::move(gameSceneName)) {}

    std::string GameSceneName;
    // -1 when the user has no level for the game yet.
    int32_t LevelStart = 0;
    // Skip the game's own tutorial and begin at once.
    bool TutorialFinished = false;
    bool InWOD = false;
};

// What one run of a training game hands back. Times are the device's local date and time; levels are
// stored from 0 and read from 1.
class SceneDataFromGame : public SceneData {
public:
    // Starts now.
    SceneDataFromGame();

    platform::DateTime TimestampStart;
    // Year 1 until End is called.
    platform::DateTime TimestampEnd;
    bool GameCompleted = false;
    int32_t GameRetries = 0;
    int32_t TutorialPlayCount = 0;
    int32_t TutorialFinishCount = 0;
    float Score = 0.0f;
    float Accuracy = 0.0f;

    bool TutorialFinished() const { return TutorialFinishCount > 0; }
    // End minus start; negative while End has not been called.
    platform::TimeSpan PlayTime() const { return TimestampEnd - TimestampStart; }
    int32_t CurrentLevel() const { return m_CurrentLevel + 1; }
    void SetCurrentLevel(int32_t zeroBasedLevel) { m_CurrentLevel = zeroBasedLevel; }
    int32_t MaxLevelReached() const { return m_MaxLevelReached + 1; }
    void SetMaxLevelReached(int32_t zeroBasedLevel) { m_MaxLevelReached = zeroBasedLevel; }

    void AddMoment(std::shared_ptr<IGameMoment> moment);
    // In the order added; none until the first one.
    const std::optional<std::vector<std::shared_ptr<IGameMoment>>>& GetMoments() const { return m_Moments; }
    // Sets the end to now; the last call wins.
    void End();

private:
    int32_t m_CurrentLevel = 0;
    int32_t m_MaxLevelReached = 0;
    std::optional<std::vector<std::shared_ptr<IGameMoment>>> m_Moments;
};

}  // namespace tessel
