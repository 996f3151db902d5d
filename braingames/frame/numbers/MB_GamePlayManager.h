#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

class NumberBubble;

// The manager of MathBubbles: a target sum is shown, eight numbered bubbles float up the board and
// the player drops them into two answer slots (three in advanced); once the last slot is filled the
// sum is judged, and a new target follows. A hint bubble carrying the missing value comes up once
// every slot but the last is filled. Its game's template holds it switched off; the brain-game frame
// writes the mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with
// the mode set.
//
// The parts are found by name inside the game's copy: the slots "FirstEquationComponent",
// "SecondEquationComponent", "ThirdEquationComponent", the target "AnswerEquationComponent" (its first
// child's text), the hint bubble's home "AnswerBubbleHolder", and the bubbles "1" to "8", each in its
// own holder, which is what floats.
class MB_GamePlayManager : public platform::Behaviour {
public:
    static constexpr int32_t kBubbles = 8;
    static constexpr int32_t kFirstPoints = 203;
    static constexpr int32_t kComboStep = 3;
    static constexpr float kResetSeconds = 0.4f;
    static constexpr float kReturnSeconds = 0.5f;
    static constexpr float kNextTargetSeconds = 0.6f;
    static constexpr int32_t kStillSeconds = 2;

    // Template settings.
    platform::Ref<platform::Entity> newAnswer;
    int32_t randomHigh = 9;
    int32_t randomLow = 0;
    platform::Ref<platform::ui::Text> _Score;
    std::shared_ptr<platform::AudioClip> selectSound;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;

    int32_t gameMode = 0;
    std::array<platform::Ref<NumberBubble>, kBubbles> NumberBubbles;
    std::array<glm::vec3, kBubbles> transformAnswerBubble{};
    int32_t EquationValue = 0;
    int32_t SumValue = 0;
    int32_t valueOne = 0;
    int32_t valueTwo = 0;
    int32_t valueThree = 0;
    platform::Ref<platform::Entity> AnswerBubbleOne;
    platform::Ref<platform::Entity> AnswerBubbleTwo;
    platform::Ref<platform::Entity> AnswerBubbleThree;
    bool startTranslate = false;
    bool checkBool = false;
    bool resetTransformBool = false;
    int32_t comboCounter = 0;
    // What the score system reads at the end: right answers, points scored and answers judged.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t totalNumberClicked = 0;
    platform::Ref<platform::AudioSource> audioSource;
    // The parts found by name at start-up.
    platform::Ref<platform::Entity> FirstEquationComponent;
    platform::Ref<platform::Entity> SecondEquationComponent;
    platform::Ref<platform::Entity> ThirdEquationComponent;
    platform::Ref<platform::Entity> AnswerEquationComponent;
    platform::Ref<platform::Entity> AnswerBubbleHolder;

    void Starter();
    void ResetValuesAfterCHeck();
    void BoolReset();
    void AnswerBubbleSelector();
    void CheckAnswer();
    platform::Routine WaitForTime(int32_t seconds);
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

    // A value between the two bounds as the game's draw takes them: the first included, the second
    // left out, in either order (so 10 and 0 give 1 to 10).
    static int32_t DrawBetween(int32_t first, int32_t second);
    int32_t DrawBubbleValue() const { return DrawBetween(randomHigh, randomLow); }
    // Whether an object is one of the answer slots.
    bool IsSlot(const platform::Entity* object) const;
    // The first shown slot without a bubble, or null.
    platform::Entity* FirstEmptySlot() const;

protected:
    void Start() override;
    void Update() override;

private:
    void FindParts();
    int32_t SlotValue(const platform::Ref<platform::Entity>& slot) const;
    static bool Holds(const platform::Ref<platform::Entity>& slot);
    void ShowHint(int32_t hintValue);
    void ReturnBubblesFromSlots();
    bool SlotsEmpty() const;
    void ShowTarget();
};

}  // namespace tessel
