#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "braingames/memory/BL_Positions.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

class BL_Objects;
class UIManager;

// The manager of BlinkingLights: ten rounds in which a sequence of the round's lights lights up one
// after another, each with its sound, and the player clicks them in the same order. The sequence grows
// with every right round; after the tenth answered round the game is over. Its game's template holds
// it switched off; the brain-game frame writes the mode (1 beginner, 2 intermediate, anything else
// advanced) and then switches it on, so it starts with the mode set.
//
// Light kinds are object templates carrying `BL_Objects`, named by their registered names.
class BL_GamePlayManager : public platform::Behaviour {
public:
    // Template settings.
    platform::Ref<platform::Entity> mainGame;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::ui::Text> _OutOF;
    platform::Ref<platform::ui::Text> _Instruction;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    std::vector<std::string> allObj;
    std::vector<BL_Positions> pos;
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};

    int32_t gameMode = 0;
    int32_t level = 0;
    // What the score system reads at the end: right rounds, points scored and the sum of the stored
    // answer times (kept under the click count's name).
    int32_t correct = 0;
    int32_t score = 0;
    int32_t addX = 0;
    int32_t count = 0;
    int32_t soundToGenerate = 0;
    int32_t correctAns = 0;
    bool readyToCheck = false;
    std::vector<platform::Ref<BL_Objects>> obj;
    float time = 0.0f;
    bool addTime = false;
    std::vector<int32_t> reactions;
    int32_t totalNumberClicked = 0;
    platform::Ref<UIManager> uiMan;

    static constexpr int32_t kRounds = 10;
    static constexpr int32_t kLongestSequence = 12;
    static constexpr int32_t kRoundPoints = 130;
    static constexpr int32_t kStreakStep = 50;

    void CheckAns(platform::Entity* clicked);
    platform::Routine GenerateObject();
    platform::Routine BlinkWithSound();
    platform::Routine DestoryObj();
    void Beginner();
    void Intermediate();
    void Advance();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

protected:
    void Start() override;
    void Update() override;

private:
    void PlaceLights(const BL_Positions& layout);
    void EndRound();
    void ShowInstruction(bool shown);
};

}  // namespace tessel
