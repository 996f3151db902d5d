#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

// The manager of CrystalObjects: ten rounds in which one to three target crystals appear on a board
// of 36 spawn positions, distractors join them, and all glide to new positions one to three times;
// then the positions under the objects take clicks and the player finds the targets' positions. Its
// game's template holds it switched off; the brain-game frame writes the mode (1 beginner,
// 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
//
// Object kinds are object templates, named by their registered names. A target carries the tag
// "Crystal1", "Crystal2" or "Crystal3", and so does the spawn position it stands on.
class CRY_GamePlayManager : public platform::Behaviour {
public:
    static constexpr int32_t kPositions = 36;
    static constexpr int32_t kSlots = 13;
    static constexpr int32_t kNoPosition = 50;
    static constexpr int32_t kRounds = 10;

    // Template settings.
    platform::Ref<platform::Entity> main;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::ui::Text> _OutOF;
    platform::Ref<platform::Entity> game;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    std::vector<std::string> gameObjs;
    std::vector<platform::Ref<platform::Entity>> spawnPos;
    std::vector<platform::Ref<platform::Entity>> instantiatedObjs =
        std::vector<platform::Ref<platform::Entity>>(kSlots);
    platform::Ref<platform::Entity> spawnPosHolder;
    platform::Ref<platform::Entity> ObjHolder;
    std::array<int32_t, kSlots> r{};
    std::array<int32_t, kSlots> s{};
    std::array<int32_t, 3> t{};

    int32_t gameMode = 0;
    // What the score system reads at the end: right rounds, points scored, the mean round time (kept
    // under the click count's name) and the rounds answered.
    int32_t correct = 0;
    int32_t score = 0;
    float totalNumberClicked = 0.0f;
    int32_t outOf = 0;
    int32_t cort = 0;
    int32_t cortNum = 0;
    int32_t addX = 0;
    int32_t x = 0, y = 0, z = 0;
    int32_t a = 0, b = 0, c = 0;
    int32_t p = 0, q = 0, d = 0;
    int32_t firstNum = 0;
    int32_t secondNum = 0;
    int32_t count = 0;
    bool firstMove = false;
    float lerptime = 1.0f;
    float currentLerpTime = 0.0f;
    std::vector<float> reactions;
    float timeTaken = 0.0f;
    bool calculateTime = false;

    // One round's shape by mode and right rounds so far.
    struct Round {
        int32_t targets;
        int32_t firstNum;
        int32_t secondNum;
        int32_t moves;
    };
    static Round RoundOf(int32_t mode, int32_t rightRounds);

    void Check(int32_t index);
    void Starter();
    void ClearObjs();
    void CallMovePosition();
    platform::Routine RandomInstantitaion();
    void FreePos();
    void MovePos();
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

protected:
    void Start() override;
    void Update() override;

private:
    platform::Entity* Create(int32_t kind, int32_t position, int32_t slot, const char* tag);
    void HideAllPositions();
    bool TakenInR(int32_t position, int32_t exceptSlot) const;
};

}  // namespace tessel
