/*
 * Runs a counting game of rain showers: it starts a shower with a drawn number of drops, offers
 * four numbers once the rain stops, and scores the one picked. Instantiate opens a turn, Update
 * notices that the rain has ended, Click judges the answer, and DoCheckImages calls Instantiate
 * again a second later. FixedUpdate keeps the count bounds in step with the answers given. After
 * the last answer IsGameOver raises the shared UIManager::nonTimerGameOver flag, and from then on
 * Instantiate starts nothing.
 */
#include "braingames/puzzles/RR_GamePlayManager.h"

#include <charconv>
#include <string>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/ui/Feedback.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr float kFirstShowerDelay = 3.0f;
// Well under the 0.95 seconds of a shower, so the end check is armed while the rain still falls.
constexpr float kShowerEndCheckDelay = 0.2f;
constexpr float kAfterAnswerSeconds = 1.0f;
constexpr int32_t kPointsPerRightAnswer = 130;

// The label, image and button an answer button holds in its children.
void ShowAnswerButton(platform::Entity* button, const std::string& text, bool shown) {
    if (!button) {
        return;
    }
    if (auto* label = button->GetComponentInChildren<platform::ui::Text>(true)) {
        label->SetText(text);
    }
    if (auto* image = button->GetComponentInChildren<platform::ui::Image>(true)) {
        image->SetEnabled(shown);
    }
    if (auto* clickable = button->GetComponentInChildren<platform::ui::Button>(true)) {
        clickable->SetEnabled(shown);
    }
}

}  // namespace

// Each band includes its last answer count. With 3 answers given the bounds are {2, 6}, so the
// next shower has 2 to 5 drops; from 16 answers on it has 11 to 13.
RR_GamePlayManager::CountBounds RR_GamePlayManager::BoundsFor(int32_t answersGiven) {
    const int32_t n = answersGiven;
    if (n <= 2) {
        return {1, 3};
    }
    if (n <= 4) {
        return {2, 6};
    }
    if (n <= 6) {
        return {4, 6};
    }
    if (n <= 8) {
        return {6, 8};
    }
    if (n <= 11) {
        return {7, 9};
    }
    return n <= 15 ? CountBounds{10, 12} : CountBounds{11, 14};
}

// The 0 for another mode works as a switch: OutOf leaves its text alone, ParticlePlay starts no
// shower and IsGameOver doesn't end the game.
int32_t RR_GamePlayManager::LengthOf(int32_t mode) {
    return mode >= 1 && mode <= 3 ? 5 + 5 * mode : 0;
}

void RR_GamePlayManager::Start() {
    StartRoutine(StartShowers());
}

platform::Routine RR_GamePlayManager::StartShowers() {
    if (_particleSystem) {
        _particleSystem->entity()->SetActive(false);
    }
    OutOf();
    co_await platform::WaitForSeconds(kFirstShowerDelay);
    Instantiate();
    if (_particleSystem) {
        _particleSystem->entity()->SetActive(true);
    }
    OutOf();
}

// ParticlePlay draws from whatever bounds the last fixed step left here. The 3 seconds before the
// first shower and the second after an answer give this time to run first.
void RR_GamePlayManager::FixedUpdate() {
    const CountBounds bounds = BoundsFor(totalNumberClicked);
    minRipple = bounds.min;
    maxRipple = bounds.max;
}

void RR_GamePlayManager::Update() {
    if (_ReactionTime) {
        reactiontime += static_cast<float>(platform::Time::DeltaTime());
    }
    const bool raining = _particleSystem && _particleSystem->IsPlaying();
    // Silence alone isn't enough: before a shower starts nothing is raining either, so DoCheck
    // sets checkParticles shortly after the start.
    if (!raining && checkParticles && isGameActive) {
        ShowChoices();
    }
}

void RR_GamePlayManager::ShowChoices() {
    if (rippleParticle) {
        rippleParticle->Stop();
    }
    // Disarms the check in Update, so the choices are set up once per shower.
    checkParticles = false;
    for (size_t i = 0; i < buttons.size(); ++i) {
        ShowAnswerButton(buttons[i].Get(), std::to_string(opt[i]), true);
    }
    _ReactionTime = true;
}

void RR_GamePlayManager::OutOf() {
    const int32_t length = LengthOf(gameMode);
    if (_OutOf && length > 0) {
        _OutOf->SetText(std::to_string(totalNumberClicked + 1) + " Out Of " + std::to_string(length));
    }
}

void RR_GamePlayManager::Instantiate() {
    if (*UIManager::nonTimerGameOver) {
        return;
    }
    ChangePosition();
    StartRoutine(DoCheck());
    ParticlePlay();
}

platform::Routine RR_GamePlayManager::DoCheck() {
    co_await platform::WaitForSeconds(kShowerEndCheckDelay);
    checkParticles = true;
}

// Swaps positions, not labels: labels follow opt by index, so buttons[0] still carries the right
// number wherever it now stands. When j equals i the button stays put in that step.
void RR_GamePlayManager::ChangePosition() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto j = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(buttons.size())));
        if (!buttons[i] || !buttons[j]) {
            continue;
        }
        const glm::vec3 here = buttons[i]->Position();
        buttons[i]->SetPosition(buttons[j]->Position());
        buttons[j]->SetPosition(here);
    }
}

void RR_GamePlayManager::ParticlePlay() {
    // The lower bound can be drawn and the upper one cannot, so a count of 1 offers 1, 2, 0 and 3.
    const int32_t count = platform::Random::Range(minRipple, maxRipple);
    opt = {count, count + 1, count - 1, count + 2};
    if (LengthOf(gameMode) == 0) {
        return;
    }
    correctAns = count;
    if (_particleSystem) {
        _particleSystem->Clear();
        // For 3 drops the rate is 4 a second, which makes 3.8 in 0.95 seconds, so the fourth drop
        // doesn't fall.
        _particleSystem->rateOverTime = static_cast<float>(count + 1);
        _particleSystem->Play();
    }
}

void RR_GamePlayManager::Click(platform::ui::Text* label) {
    if (!isGameActive || !label) {
        return;
    }
    const std::string& text = label->GetText();
    int32_t answer = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), answer);
    if (error != std::errc() || end != text.data() + text.size()) {
        return;  // an emptied button: no answer on it
    }
    userAns = answer;
    _ReactionTime = false;
    ++totalNumberClicked;
    responsetime += reactiontime;
    // IsGameOver and DoCheckImages wait equally long. Starting this one first lets it raise the
    // game-over flag before the other calls Instantiate, which relies on equal waits ending in
    // start order.
    StartRoutine(IsGameOver());
    DisableButtons();
    if (userAns != correctAns) {
        StartRoutine(DoCheckImages());
        SetObjectShown(wrongImg, true);
        return;
    }
    ++correct;
    score += kPointsPerRightAnswer;
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
    if (_finalScore) {
        _finalScore->SetText("You Scored: " + std::to_string(score));
    }
    SetObjectShown(rightImg, true);
    StartRoutine(DoCheckImages());
}

void RR_GamePlayManager::DisableButtons() {
    for (const auto& button : buttons) {
        ShowAnswerButton(button.Get(), "", false);
    }
}

platform::Routine RR_GamePlayManager::IsGameOver() {
    co_await platform::WaitForSeconds(kAfterAnswerSeconds);
    OutOf();
    const int32_t length = LengthOf(gameMode);
    if (length > 0 && totalNumberClicked == length) {
        finalReactionTime = responsetime / static_cast<float>(length);
        UIManager::nonTimerGameOver = true;
    }
}

platform::Routine RR_GamePlayManager::DoCheckImages() {
    co_await platform::WaitForSeconds(kAfterAnswerSeconds);
    Deactivator();
    Instantiate();
    // Click stopped the clock and ShowChoices restarts it, so resetting it after Instantiate loses
    // no time.
    reactiontime = 0.0f;
}

void RR_GamePlayManager::Deactivator() {
    SetObjectShown(rightImg, false);
    SetObjectShown(wrongImg, false);
}

}  // namespace tessel
