#pragma once

#include <cstdint>
#include <vector>

#include "braingames/memory/CrystalRounds.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

// The manager of CrystalObjects: ten rounds (see `CrystalRounds`) in which the positions under the
// objects take clicks after the last move and the player finds the targets' positions; one miss ends
// a round. Its game's template holds it switched off; the brain-game frame writes the mode
// (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
class CRY_GamePlayManager : public CrystalRounds {
public:
    static constexpr int32_t kRounds = 10;

    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::ui::Text> _OutOF;
    platform::Ref<platform::Entity> game;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;

    // What the score system reads at the end: right rounds, points scored, the mean round time (kept
    // under the click count's name) and the rounds answered.
    int32_t score = 0;
    float totalNumberClicked = 0.0f;
    int32_t outOf = 0;
    int32_t addX = 0;
    std::vector<float> reactions;
    float timeTaken = 0.0f;
    bool calculateTime = false;

    void Check(int32_t index);
    void Starter();
    void ClearObjs();
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

protected:
    void Start() override;
    void Update() override;
    double DistractorWaitSeconds() const override { return 4.0; }
    bool NextPositionsAvoidCurrent() const override { return true; }
    void Shape(platform::Entity& object, int32_t rotationKind) override;
    void OnMoveStep() override { calculateTime = true; }
};

}  // namespace tessel
