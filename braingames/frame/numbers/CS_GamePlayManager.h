#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

// The manager of CoinSolving: two boxes fill with coins and the player touches the box that holds
// more money; every answer brings a new pair one second later. Its game's template holds it switched
// off; the brain-game frame writes the mode (1 beginner, 2 intermediate, 3 advanced) and then switches
// it on, so it starts with the mode set.
//
// Coin kinds are object templates named by their registered names; each template's tag is its value
// written as a whole number.
class CS_GamePlayManager : public platform::Behaviour {
public:
    // Template settings.
    std::vector<std::string> coins;
    std::vector<platform::Ref<platform::Entity>> leftBoxPos;
    std::vector<platform::Ref<platform::Entity>> rightBoxPos;
    platform::Ref<platform::Entity> mainGame;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    int32_t rightAns = 25;
    int32_t level = 0;
    std::vector<platform::Ref<platform::Entity>> leftObj;
    std::vector<platform::Ref<platform::Entity>> rightObj;

    int32_t gameMode = 0;
    int32_t addx = 0;
    int32_t leftBoxAns = 0;
    int32_t rightBoxAns = 0;
    int32_t lAns = 0;
    int32_t rAns = 0;
    int32_t duplicateNumber = 0;
    bool checkAns = false;
    // What the score system reads at the end: right answers, points scored and answers given.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t totalNumberClicked = 0;
    platform::Ref<platform::AudioSource> audioSource;

    static constexpr int32_t kFirstStreakPoints = 25;
    static constexpr int32_t kStreakStep = 5;
    static constexpr float kFirstPairSeconds = 0.5f;
    static constexpr float kNextPairSeconds = 1.0f;

    void LeftBoxAns();
    void RightBoxAns();
    void Starter();
    // Fills one box with a count drawn from `from` up to `to` - 1.
    void LeftBoxObsGen(int32_t from, int32_t to);
    void RightBoxObsGen(int32_t from, int32_t to);
    void Right();
    void Wrong();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();
    void Clear();
    void Beginner();
    void Intermediate();
    void Advance();
    void ObjGenerator(int32_t from, int32_t to);

    // The value a coin of this template's tag carries: the tag as a whole number, else 0.
    static int32_t CoinValue(const std::string& tag);

protected:
    void Start() override;

private:
    struct Counts {
        int32_t from;
        int32_t to;
    };
    Counts ModeCounts() const;
    void Judge(bool clickedHoldsMore);
    int32_t DrawKind(bool avoidLeftFirstKind);
    int32_t PlaceCoin(int32_t kind, const platform::Ref<platform::Entity>& place,
                      std::vector<platform::Ref<platform::Entity>>& placed);
};

}  // namespace tessel
