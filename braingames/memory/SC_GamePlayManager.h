#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

class Timer;

// The manager of ShapeCatch: shapes fall from a row above the play panel and the player moves a bucket
// along its bottom to catch every copy of one target shape while letting the others fall past. Only
// targets fall while more than 50 s are left; then targets and distractors, faster and more often.
// Its game's template holds it switched off; the brain-game frame writes the mode (1 beginner,
// 2 intermediate, anything else advanced) and then switches it on, so it starts with the mode set.
//
// Shapes are object templates, named by their registered names; a caught copy of the target template
// is named after the target's object with the copy suffix.
class SC_GamePlayManager : public platform::Behaviour {
public:
    // What the score system reads at the end: shapes caught, targets caught and the score.
    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t score = 0;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::Entity> mainGame;
    float speed = 0.0f;
    int32_t gameMode = 0;
    platform::Ref<platform::Entity> game;
    std::vector<std::string> objs;
    std::vector<platform::SpritePtr> sprites;
    platform::Ref<platform::Entity> spawnPos;
    std::string objName;
    std::string objToDrop;
    std::vector<int32_t> dis;
    platform::Ref<Timer> timer;
    float dropDurationMin = 0.0f;
    int32_t numTargets = 0;
    int32_t numDistractors = 0;

    static constexpr float kStartDelaySeconds = 0.5f;
    static constexpr int32_t kTargetPoints = 75;
    static constexpr int32_t kDistractorPenalty = 25;
    // Drops stop once fewer whole seconds than this are left.
    static constexpr int32_t kLastDropSecond = 4;
    // Drop offsets along the row, and the height below the row where a shape is gone.
    static constexpr int32_t kDropSpread = 550;
    static constexpr float kFloor = -750.0f;

    void Starter();
    void Beginner();
    void Intermediate();
    void Advance();
    void Score();
    void DecreaseScore();

protected:
    void Start() override;

private:
    void SetModeValues();
    void DrawDistractors();
    platform::Routine Drops();
    void Drop(const std::string& shape);
};

}  // namespace tessel
