/*
 * Deals levels from a pool that starts as a copy of the mode's list. Randomize takes one name out
 * of the pool and loads it under spawnPos, while ReloadLast loads the same name again and leaves
 * the pool alone. Both drop the level on show first. The answer methods only show feedback; score
 * and counters are changed from outside, and ShowScore writes the score out.
 */
#include "braingames/puzzles/GB_GamePlayManager.h"

#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/ui/Feedback.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Text.h"

namespace tessel {

void GB_GamePlayManager::Start() {
    SetObjectShown(game, true);
    gameEndPanel = platform::FindEntity("GameEndPanel");
    SetObjectShown(gameEndPanel, false);
    LevelSelector();
    Randomize(levelArray);
}

void GB_GamePlayManager::LevelSelector() {
    // A mode other than 1 or 2, the default 0 included, takes the advanced list.
    levelArray = gameMode == 1 ? beginer : gameMode == 2 ? intermediate : advanced;
    FillPool();
}

void GB_GamePlayManager::FillPool() {
    m_Pool = levelArray;
    totalLevel = static_cast<int32_t>(m_Pool.size());
}

void GB_GamePlayManager::Randomize(const std::vector<std::string>& levels) {
    if (currentLoaded) {
        platform::Destroy(currentLoaded.Get());
        currentLoaded = nullptr;
    }
    if (m_Pool.empty()) {
        // Start and ResetLevel pass levelArray itself; assigning the list to itself leaves it as
        // it is.
        levelArray = levels;
        FillPool();
    }
    if (m_Pool.empty()) {
        platform::Log::Error("GravityBlocks: no levels for mode " + std::to_string(gameMode));
        return;
    }
    // With four names left the index is 0 to 3. Erasing the drawn name keeps it from being dealt
    // again before a refill, which waits until a draw finds the pool empty.
    selectRandom = platform::Random::Range(0, totalLevel);
    lastLoaded = m_Pool[static_cast<size_t>(selectRandom)];
    m_Pool.erase(m_Pool.begin() + selectRandom);
    totalLevel = static_cast<int32_t>(m_Pool.size());
    Load(lastLoaded);
}

void GB_GamePlayManager::ReloadLast() {
    if (currentLoaded) {
        platform::Destroy(currentLoaded.Get());
        currentLoaded = nullptr;
    }
    Load(lastLoaded);
}

void GB_GamePlayManager::Load(const std::string& level) {
    if (!spawnPos) {
        platform::Log::Error("GravityBlocks: no place to show level " + level);
        return;
    }
    platform::Entity* loaded =
        platform::Instantiate(level, spawnPos->Position(), glm::quat(1, 0, 0, 0), spawnPos.Get());
    if (loaded) {
        // Clears the rotation relative to spawnPos, so the level follows a turned parent.
        loaded->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    currentLoaded = loaded;
}

void GB_GamePlayManager::RightAnswer() {
    ShowFeedback(
        *this, "AfterRightAns", rightImg, wrongImg, [this] { AfterRightAns(); }, kFeedbackSeconds);
}

void GB_GamePlayManager::WrongAnswer() {
    ShowFeedback(
        *this, "AfterWrongAns", wrongImg, rightImg, [this] { AfterWrongAns(); }, kFeedbackSeconds);
}

void GB_GamePlayManager::AfterRightAns() {
    SetObjectShown(rightImg, false);
}

void GB_GamePlayManager::AfterWrongAns() {
    SetObjectShown(wrongImg, false);
}

void GB_GamePlayManager::ShowScore() {
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

}  // namespace tessel
