/*
 * Sets a target sum, judges the bubbles dropped into the answer slots and prepares the next round.
 * Starter collects the bubbles and their holders' places; after that a round runs from
 * AnswerBubbleSelector through the checks in Update to CheckAnswer, which schedules the clean-up
 * and the next target as delayed calls. checkBool holds a filled last slot to one judgement, and
 * resetTransformBool keeps Update emptying the slots until none is filled. SumValue is only zeroed
 * and compared here; clicks on the bubbles change it.
 */
#include "braingames/frame/numbers/MB_GamePlayManager.h"

#include <string>

#include "braingames/frame/numbers/NamedObjects.h"
#include "braingames/frame/numbers/NumberBubble.h"
#include "braingames/frame/ui/AnswerMarks.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/render/TextMesh.h"

namespace tessel {

void MB_GamePlayManager::Start() {
    audioSource = GetComponent<platform::AudioSource>();
    transformAnswerBubble.fill(glm::vec3(0));
    if (game) {
        game->SetActive(true);
    }
    FindParts();
    Invoke("Starter", 0.0f, [this] { Starter(); });
    checkBool = false;
}

void MB_GamePlayManager::FindParts() {
    platform::Entity* root = entity()->Root();
    FirstEquationComponent = FindNamedBelow(root, "FirstEquationComponent");
    SecondEquationComponent = FindNamedBelow(root, "SecondEquationComponent");
    ThirdEquationComponent = FindNamedBelow(root, "ThirdEquationComponent");
    AnswerEquationComponent = FindNamedBelow(root, "AnswerEquationComponent");
    AnswerBubbleHolder = FindNamedBelow(root, "AnswerBubbleHolder");
}

// Range includes its lower bound and leaves out its upper one, so swapped bounds both move up by
// one to keep the first and drop the second: 10 and -10 become Range(-9, 11), which gives -9 to
// 10.
int32_t MB_GamePlayManager::DrawBetween(int32_t first, int32_t second) {
    return first > second ? platform::Random::Range(second + 1, first + 1)
                          : platform::Random::Range(first, second);
}

bool MB_GamePlayManager::IsSlot(const platform::Entity* object) const {
    return object && (object == FirstEquationComponent.Get() || object == SecondEquationComponent.Get() ||
                      object == ThirdEquationComponent.Get());
}

// Only shown slots take bubbles: the third is hidden outside advanced.
platform::Entity* MB_GamePlayManager::FirstEmptySlot() const {
    for (const auto& slot : {FirstEquationComponent, SecondEquationComponent, ThirdEquationComponent}) {
        if (slot && slot->ActiveSelf() && slot->ChildCount() == 0) {
            return slot.Get();
        }
    }
    return nullptr;
}

// ---- Targets ----

void MB_GamePlayManager::Starter() {
    platform::Entity* root = entity()->Root();
    for (int32_t i = 0; i < kBubbles; ++i) {
        platform::Entity* bubble = FindNamedBelow(root, std::to_string(i + 1));
        NumberBubbles[static_cast<size_t>(i)] = bubble ? bubble->GetComponent<NumberBubble>() : nullptr;
        if (bubble && bubble->Parent()) {
            // Saved as a world position before the holder has floated; every later reset puts the
            // holder back here.
            transformAnswerBubble[static_cast<size_t>(i)] = bubble->Parent()->Position();
        }
    }
    // The first values and target are drawn before the mode's bounds are written below, so they
    // come from the template's bounds. Moving those assignments up would change the first round.
    ResetValuesAfterCHeck();
    AnswerBubbleSelector();
    randomHigh = 10;
    randomLow = gameMode == 1 ? 0 : -10;
    if (ThirdEquationComponent) {
        ThirdEquationComponent->SetActive(gameMode == 3);
    }
}

// Runs at start-up, 0.4 s after a judgement, and again once Update has found the slots empty. Each
// run draws new values, so a target must be chosen after the last of them, or it would no longer
// match its bubbles.
void MB_GamePlayManager::ResetValuesAfterCHeck() {
    startTranslate = false;
    checkBool = false;
    SumValue = 0;
    for (int32_t i = 0; i < kBubbles; ++i) {
        NumberBubble* bubble = NumberBubbles[static_cast<size_t>(i)].Get();
        if (!bubble) {
            continue;
        }
        // A bubble lying in a slot has that slot as its parent; recording it as home would make
        // ReturnHome leave the bubble in the slot.
        if (platform::Entity* holder = bubble->entity()->Parent(); holder && !IsSlot(holder)) {
            bubble->parent = holder;
        }
        bubble->ReturnHome();
        if (bubble->parent) {
            bubble->parent->SetPosition(transformAnswerBubble[static_cast<size_t>(i)]);
        }
        bubble->BubbleValue = DrawBubbleValue();
        bubble->ShowValue();
        bubble->btnPressed = false;
    }
    if (auto* hint = newAnswer ? newAnswer->GetComponent<NumberBubble>() : nullptr) {
        hint->btnPressed = false;
        hint->manager = this;
        hint->PlaceHintAtBottom(NumberBubble::kHintBottom);
        newAnswer->SetActive(false);
    }
}

// Builds the target from bubbles on the board, so it can be reached: values 4 and 7 give 11. The
// indices are redrawn until they differ, since one bubble cannot fill two slots. A missing bubble
// counts as 0.
void MB_GamePlayManager::AnswerBubbleSelector() {
    valueOne = platform::Random::Range(0, kBubbles);
    do {
        valueTwo = platform::Random::Range(0, kBubbles);
    } while (valueTwo == valueOne);
    if (gameMode == 3) {
        do {
            valueThree = platform::Random::Range(0, kBubbles);
        } while (valueThree == valueOne || valueThree == valueTwo);
    }
    auto bubbleAt = [this](int32_t index) { return NumberBubbles[static_cast<size_t>(index)]; };
    auto valueAt = [&bubbleAt](int32_t index) { return bubbleAt(index) ? bubbleAt(index)->BubbleValue : 0; };
    auto objectAt = [&bubbleAt](int32_t index) {
        return bubbleAt(index) ? platform::Ref<platform::Entity>(bubbleAt(index)->entity()) : nullptr;
    };
    EquationValue = valueAt(valueOne) + valueAt(valueTwo) + (gameMode == 3 ? valueAt(valueThree) : 0);
    AnswerBubbleOne = objectAt(valueOne);
    AnswerBubbleTwo = objectAt(valueTwo);
    AnswerBubbleThree = gameMode == 3 ? objectAt(valueThree) : nullptr;
    ShowTarget();
    // The holders stay still for the first 2 s of a target; WaitForTime then sets startTranslate.
    StartRoutine("WaitForTime", WaitForTime(kStillSeconds));
}

void MB_GamePlayManager::ShowTarget() {
    if (!AnswerEquationComponent || AnswerEquationComponent->ChildCount() == 0) {
        return;
    }
    if (auto* text = AnswerEquationComponent->GetChild(0)->GetComponent<platform::TextMesh>()) {
        text->SetText(std::to_string(EquationValue));
    }
}

platform::Routine MB_GamePlayManager::WaitForTime(int32_t seconds) {
    co_await platform::WaitForSeconds(static_cast<float>(seconds));
    startTranslate = true;
}

void MB_GamePlayManager::BoolReset() {
    resetTransformBool = true;
}

// ---- Slots and judgement, every frame ----

bool MB_GamePlayManager::Holds(const platform::Ref<platform::Entity>& slot) {
    // Exactly one child counts as filled; a slot with two would not.
    return slot && slot->ChildCount() == 1;
}

int32_t MB_GamePlayManager::SlotValue(const platform::Ref<platform::Entity>& slot) const {
    const auto* bubble =
        slot && slot->ChildCount() > 0 ? slot->GetChild(0)->GetComponent<NumberBubble>() : nullptr;
    return bubble ? bubble->BubbleValue : 0;
}

// The hint keeps its value while it lies in a slot: there it is one of the values it is made from.
void MB_GamePlayManager::ShowHint(int32_t hintValue) {
    auto* hint = newAnswer ? newAnswer->GetComponent<NumberBubble>() : nullptr;
    if (!hint) {
        return;
    }
    // With a target of 25 and 7 in the first slot the hint becomes 18. If the hint itself lay in
    // the first slot, recalculating would turn it into 25 - 18 = 7 and back again on the next
    // frame.
    if (!IsSlot(newAnswer->Parent())) {
        hint->BubbleValue = hintValue;
    }
    newAnswer->SetActive(true);
    hint->ShowValue();
}

void MB_GamePlayManager::Update() {
    const bool advanced = gameMode == 3;
    if (!advanced) {
        if (Holds(FirstEquationComponent)) {
            ShowHint(EquationValue - SlotValue(FirstEquationComponent));
        }
        // The last slot stays filled for many frames after a judgement, and checkBool keeps those
        // frames from judging again.
        if (Holds(SecondEquationComponent) && !checkBool) {
            CheckAnswer();
        }
    } else {
        if (Holds(FirstEquationComponent) && Holds(SecondEquationComponent)) {
            ShowHint(EquationValue - SlotValue(FirstEquationComponent) - SlotValue(SecondEquationComponent));
        }
        if (Holds(ThirdEquationComponent) && !checkBool) {
            CheckAnswer();
        }
    }
    // The flag stays up until every slot in use is empty, so a bubble still in a slot is tried
    // again on the next frame. Only then are new values drawn.
    if (resetTransformBool) {
        ReturnBubblesFromSlots();
        if (SlotsEmpty()) {
            resetTransformBool = false;
            ResetValuesAfterCHeck();
        }
    }
}

void MB_GamePlayManager::ReturnBubblesFromSlots() {
    for (const auto& bubble : NumberBubbles) {
        if (bubble && bubble->entity()->ActiveInHierarchy() && bubble->InSlot()) {
            bubble->ReturnHome();
        }
    }
    auto* hint = newAnswer ? newAnswer->GetComponent<NumberBubble>() : nullptr;
    if (hint && newAnswer->ActiveInHierarchy() && IsSlot(newAnswer->Parent())) {
        hint->ReturnHome();
    }
}

// A missing slot counts as empty, and the third is ignored outside advanced; otherwise the reset
// in Update could wait for a slot that is not in play.
bool MB_GamePlayManager::SlotsEmpty() const {
    auto empty = [](const platform::Ref<platform::Entity>& slot) { return !slot || slot->ChildCount() == 0; };
    return empty(FirstEquationComponent) && empty(SecondEquationComponent) &&
           (gameMode != 3 || empty(ThirdEquationComponent));
}

void MB_GamePlayManager::CheckAnswer() {
    checkBool = true;
    totalNumberClicked += 1;
    if (audioSource && selectSound) {
        audioSource->PlayOneShot(selectSound);
    }
    if (SumValue == EquationValue) {
        correct += 1;
        // The streak is read before it grows, so right answers in a row earn 203, 206 and 209. A
        // wrong answer earns nothing and sets the next right one back to 203.
        score += kFirstPoints + kComboStep * comboCounter;
        comboCounter += 1;
        RightAnswer();
    } else {
        comboCounter = 0;
        WrongAnswer();
    }
    startTranslate = false;
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
    // The order of the delays matters. At 0.4 s the round is reset, at 0.5 s the flag makes Update
    // empty the slots and draw again, and at 0.6 s the new target is summed from the values then
    // on the bubbles.
    Invoke("ResetValuesAfterCHeck", kResetSeconds, [this] { ResetValuesAfterCHeck(); });
    Invoke("BoolReset", kReturnSeconds, [this] { BoolReset(); });
    Invoke("AnswerBubbleSelector", kNextTargetSeconds, [this] { AnswerBubbleSelector(); });
}

// The mark for this outcome goes in first and the opposite one second; AfterRightAns is handed
// over as the call that hides the shown mark again.
void MB_GamePlayManager::RightAnswer() {
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void MB_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void MB_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void MB_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
