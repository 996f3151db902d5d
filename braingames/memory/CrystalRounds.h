#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
}

namespace tessel {

// The rounds of CrystalObjects, shared by the game's manager and its test variant: one to three target
// crystals on a board of 36 spawn positions, distractors drawn apart from them, and glides of every
// object to new positions at one world unit per second, one to three times. What the two do with a
// round (placing, waiting, scoring, ending) is theirs.
//
// Object kinds are object templates, named by their registered names. A target carries the tag
// "Crystal1", "Crystal2" or "Crystal3", and so does the spawn position it stands on; entries of `r`
// and `s` beyond the round's objects hold 50, which matches no position.
class CrystalRounds : public platform::Behaviour {
public:
    static constexpr int32_t kPositions = 36;
    static constexpr int32_t kSlots = 13;
    static constexpr int32_t kNoPosition = 50;
    static constexpr std::array<const char*, 3> kTargetTags = {"Crystal1", "Crystal2", "Crystal3"};

    // Template settings.
    platform::Ref<platform::Entity> main;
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
    int32_t correct = 0;
    int32_t cort = 0;
    int32_t cortNum = 0;
    int32_t x = 0, y = 0, z = 0;
    int32_t a = 0, b = 0, c = 0;
    int32_t p = 0, q = 0, d = 0;
    int32_t firstNum = 0;
    int32_t secondNum = 0;
    int32_t count = 0;
    bool firstMove = false;
    float lerptime = 1.0f;
    float currentLerpTime = 0.0f;

    // One round's shape by mode and right rounds so far.
    struct Round {
        int32_t targets;
        int32_t firstNum;
        int32_t secondNum;
        int32_t moves;
    };
    static Round RoundOf(int32_t mode, int32_t rightRounds);

    platform::Routine RandomInstantitaion();
    void FreePos();
    void CallMovePosition();
    void MovePos();

protected:
    // Draws the targets' kinds and places, creates the targets and starts the distractors.
    void DealRound();
    // Every spawn position untagged and hidden.
    void HideAllPositions();
    // Destroys the round's objects that are still there.
    void ClearRoundObjects();

    virtual double DistractorWaitSeconds() const = 0;
    // Whether next positions also avoid every current one, or only one another.
    virtual bool NextPositionsAvoidCurrent() const = 0;
    // Gives a created object its rotation and scale; `rotationKind` is the template whose rotation a
    // variant keeps.
    virtual void Shape(platform::Entity& object, int32_t rotationKind) = 0;
    // Called at the end of every move step.
    virtual void OnMoveStep() {}

private:
    platform::Entity* Create(int32_t kind, int32_t rotationKind, int32_t position, int32_t slot,
                             const char* tag);
    bool TakenInR(int32_t position, int32_t exceptSlot) const;
    bool TakenInS(int32_t position, int32_t exceptSlot) const;
};

}  // namespace tessel
