#pragma once

#include <cstdint>

#include "braingames/memory/CrystalRounds.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// The stand-alone test of CrystalObjects' rounds (see `CrystalRounds`), with a simpler frame: a mode
// picked by `GamemodeSelector`, rounds started by a control, counted by `gameLevel` up to ten, every
// click counted and logged ("correct1" to "correct3", "uncorrect"), and the score logged as it
// changes ("Score = " and the score). Objects keep their templates' rotations and scale; next
// positions only differ from one another.
class test_CRY : public CrystalRounds {
public:
    platform::Ref<platform::Entity> gameOver;
    platform::Ref<platform::Entity> BeginnerBtn;
    platform::Ref<platform::Entity> IntBtn;
    platform::Ref<platform::Entity> AdvBtn;

    int32_t gameLevel = 1;
    int32_t level = 1;
    int32_t score = 0;
    int32_t totalNumberClicked = 0;
    bool isRight = false;
    int32_t add1 = 30;
    int32_t add2 = 10;
    int32_t add3 = 30;

    static constexpr int32_t kLastLevel = 11;

    void GamemodeSelector(int32_t mode) { gameMode = mode; }
    void Starter();
    void Check(int32_t index);
    void ClearObjs();

protected:
    void Update() override;
    double DistractorWaitSeconds() const override { return 1.0; }
    bool NextPositionsAvoidCurrent() const override { return false; }
    void Shape(platform::Entity& object, int32_t rotationKind) override;

private:
    void LogScore() const;
};

}  // namespace tessel
