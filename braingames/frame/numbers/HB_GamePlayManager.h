#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

class HB_Object;

// The manager of HighestBid: up to ten bid objects stand at their places; the player touches one
// whose bid beats the current bid, which then rises to it, and the bids that come later are drawn
// around it. Objects come as a batch, then slide in one at a time, and fade after a while. A bid that
// does not beat the current one ends the run: the bid falls back to the mode's start and a fresh batch
// comes. Its game's template holds it switched off; the brain-game frame writes the mode (1 beginner,
// 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
class HB_GamePlayManager : public platform::Behaviour {
public:
    static constexpr int32_t kObjects = 10;
    // How far beside its place an object starts its slide, in the board's units.
    static constexpr float kSlideOffset = 200.05f;
    static constexpr float kFirstSetUpSeconds = 0.2f;
    static constexpr float kNextSetUpSeconds = 0.5f;

    // Template settings.
    std::vector<platform::Ref<HB_Object>> instantiatedObjects;
    std::vector<platform::Ref<platform::Entity>> spawnPos;
    platform::Ref<platform::ui::Text> _bid;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    // What the score system reads at the end: right clicks, points scored and clicks made.
    int32_t score = 1;
    int32_t addx = 0;

    int32_t gameMode = 0;
    int32_t initBid = 0;
    int32_t bid = 0;
    int32_t dec = 0;
    int32_t inc = 0;
    int32_t numberToGenerate = 0;
    float sec = 0.0f;
    float repeatRate = 0.0f;
    bool firstTime = true;
    bool changePos = false;
    int32_t add1 = 0;
    int32_t correct = 0;
    int32_t totalNumberClicked = 0;
    platform::Ref<platform::AudioSource> audioSource;

    void Starter();
    void Gen();
    void Generator();
    platform::Routine GeneratorNextObj();
    platform::Routine WaitForTime(float seconds);
    void CheckAns(HB_Object* object);
    void Cleaner();
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();
    void Beginner();
    void Intermediate();
    void Advance();

protected:
    void Start() override;

private:
    HB_Object* ObjectAt(int32_t index) const;
    glm::vec3 PlaceOf(int32_t index) const;
    void DrawBid(HB_Object& object) const;
    void ShowFigures();
};

}  // namespace tessel
