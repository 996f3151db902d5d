#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioClip;
class AudioSource;
class Entity;
class Material;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

// The manager of GravityBlocks. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
// It deals the mode's levels in random order, each once until all have been shown, and keeps the
// score; the level's stack judges the clicks.
class GB_GamePlayManager : public platform::Behaviour {
public:
    // What the score system reads at the end: right answers, points scored and clicks made (a float
    // count in this game).
    int32_t correct = 0;
    int32_t score = 0;
    float totalNumberClicked = 0.0f;
    platform::Ref<platform::ui::Text> _Score;
    std::shared_ptr<platform::AudioClip> selectSound;
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    int32_t gameMode = 0;
    // Level templates by name, per mode.
    std::vector<std::string> beginer;
    std::vector<std::string> intermediate;
    std::vector<std::string> advanced;
    std::vector<std::string> levelArray;
    platform::Ref<platform::Entity> currentLoaded;
    std::string lastLoaded;
    platform::Ref<platform::Entity> gameEndPanel;
    platform::Ref<platform::Entity> spawnPos;
    std::string currentLevel;
    int32_t selectRandom = 0;
    int32_t totalLevel = 0;
    int32_t comboCounter = 0;
    std::shared_ptr<platform::Material> Mat;

    static constexpr float kFeedbackSeconds = 0.4f;

    void LevelSelector();
    void Randomize(const std::vector<std::string>& levels);
    // Deals the level on show again, as fresh blocks in its place.
    void ReloadLast();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();
    void ShowScore();

    // The templates not yet dealt since the pool was last filled.
    const std::vector<std::string>& Pool() const { return m_Pool; }

protected:
    void Start() override;

private:
    void FillPool();
    void Load(const std::string& level);

    std::vector<std::string> m_Pool;
};

}  // namespace tessel
