/*
 * Runs a game of repeating light sequences as a chain of timed routines. GenerateObject picks a
 * layout and a sequence length, PlaceLights fills obj, and BlinkWithSound writes step numbers into
 * the lights and then opens answering through readyToCheck. CheckAns compares clicks with those
 * numbers, and EndRound closes answering, clears the lights and starts the next round. Update runs
 * beside this, storing answer times and ending the game after the tenth round.
 */
#include "braingames/memory/BL_GamePlayManager.h"

#include <algorithm>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/ui/AnswerMarks.h"
#include "braingames/memory/BL_Objects.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/math/Rounding.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

constexpr float kRoundStartSeconds = 0.5f;
constexpr float kBeforeSequenceSeconds = 1.0f;
constexpr float kLitSeconds = 0.5f;
constexpr float kDarkSeconds = 0.5f;
// Must stay shorter than kRoundStartSeconds: the old lights are cleared 0.2 s after a round ends
// and the new ones placed at 0.5 s. In the other order the clearing would take the new lights.
constexpr float kClearSeconds = 0.2f;

}  // namespace

void BL_GamePlayManager::Start() {
    uiMan = entity()->GetComponentInParent<UIManager>();
    if (!uiMan) {
        uiMan = platform::FindFirst<UIManager>();
    }
    if (game) {
        game->SetActive(true);
    }
    StartRoutine("GenerateObject", GenerateObject());
    if (_OutOF) {
        _OutOF->SetText(std::to_string(count) + " of 10");
    }
}

// Answer times and the end of the game, every frame.
void BL_GamePlayManager::Update() {
    // EndRound sets addTime but also stops this clock, so a round's time is stored on the first
    // frame of the next answering phase. The tenth round has no such phase, which leaves nine
    // times at most. During a pause the storing waits, as addTime stays set.
    if (readyToCheck) {
        time += static_cast<float>(platform::Time::DeltaTime());
        if (addTime && !(uiMan && uiMan->pause)) {
            reactions.push_back(platform::math::RoundToEvenInt(time));
            time = 0.0f;
            addTime = false;
        }
    }
    // Moving the count on to 11 makes this block run once.
    if (count == kRounds) {
        count = kRounds + 1;
        for (int32_t seconds : reactions) {
            totalNumberClicked += seconds;
        }
        UIManager::nonTimerGameOver = true;
    }
}

// ---- Rounds ----

platform::Routine BL_GamePlayManager::GenerateObject() {
    co_await platform::WaitForSeconds(kRoundStartSeconds);
    if (gameMode == 1) {
        Beginner();
    } else if (gameMode == 2) {
        Intermediate();
    } else {
        Advance();
    }
    // Comes after the mode's method, because the sequence needs both its length and the placed
    // lights.
    StartRoutine("BlinkWithSound", BlinkWithSound());
}

void BL_GamePlayManager::Beginner() {
    // Level 0 gives 2 steps, levels 1 to 5 give 3, and later ones 4. The length is set even when
    // there are too few layouts to place any lights.
    soundToGenerate = level == 0 ? 2 : level <= 5 ? 3 : 4;
    if (pos.size() >= 3) {
        PlaceLights(pos[static_cast<size_t>(platform::Random::Range(0, 3))]);
    }
}

void BL_GamePlayManager::Intermediate() {
    // The cap of 12 is reached at level 9. This mode draws from layouts 3 and 4.
    soundToGenerate = std::min(level + 3, kLongestSequence);
    if (pos.size() >= 5) {
        PlaceLights(pos[static_cast<size_t>(platform::Random::Range(3, 5))]);
    }
}

void BL_GamePlayManager::Advance() {
    soundToGenerate = std::min(level + 3, kLongestSequence);
    if (pos.size() >= 6) {
        PlaceLights(pos[5]);
    }
}

// One light of a kind not yet used this round on each point, in the points' order.
void BL_GamePlayManager::PlaceLights(const BL_Positions& layout) {
    std::vector<size_t> kinds;
    for (size_t i = 0; i < allObj.size(); ++i) {
        kinds.push_back(i);
    }
    const float scale = mainGame ? mainGame->LocalScale().x : 1.0f;
    for (const auto& point : layout.position) {
        // Points beyond the number of kinds stay empty, since no kind is used twice in a round.
        if (!point || kinds.empty()) {
            continue;
        }
        const auto at = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(kinds.size())));
        const std::string& kind = allObj[kinds[at]];
        // The kind is spent even if creating its light fails below.
        kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(at));
        platform::Entity* light =
            platform::Instantiate(kind, point->Position(), glm::quat(1, 0, 0, 0), point.Get());
        if (!light) {
            continue;
        }
        light->SetLocalScale(light->LocalScale() * scale);
        light->SetLocalRotation(rot);
        // A light without the component leaves an empty reference, which is why later uses of obj
        // test for one.
        obj.emplace_back(light->GetComponent<BL_Objects>());
    }
}

// The sequence: each step lights one of the round's lights (the same may light again) for half a
// second, then half a second of dark.
platform::Routine BL_GamePlayManager::BlinkWithSound() {
    co_await platform::WaitForSeconds(kBeforeSequenceSeconds);
    if (_OutOF) {
        _OutOF->SetText(std::to_string(count + 1) + " / 10");
    }
    for (int32_t step = 0; step < soundToGenerate && !obj.empty(); ++step) {
        platform::Ref<BL_Objects> light =
            obj[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(obj.size())))];
        if (!light) {
            continue;
        }
        std::shared_ptr<platform::Material> before = light->Light();
        light->PlaySound();
        // A light picked for steps 0 and 2 ends up holding both numbers, and CheckAns accepts it
        // at either step.
        light->numbers.push_back(step);
        co_await platform::WaitForSeconds(kLitSeconds);
        // The light may have been destroyed during the wait, so it is tested again.
        if (light) {
            light->Unlight(before);
        }
        co_await platform::WaitForSeconds(kDarkSeconds);
    }
    // Answering opens after the last dark half second. A two-step sequence takes 3 seconds from
    // the start of this routine: 1 to wait and 1 for each step.
    ShowInstruction(true);
    readyToCheck = true;
}

platform::Routine BL_GamePlayManager::DestoryObj() {
    co_await platform::WaitForSeconds(kClearSeconds);
    for (const auto& light : obj) {
        if (light) {
            platform::Destroy(light->entity());
        }
    }
    obj.clear();
}

void BL_GamePlayManager::ShowInstruction(bool shown) {
    if (_Instruction) {
        _Instruction->SetEnabled(shown);
    }
}

// ---- Answers ----

void BL_GamePlayManager::CheckAns(platform::Entity* clicked) {
    if (!readyToCheck || correctAns == soundToGenerate || !clicked) {
        return;
    }
    const auto* light = clicked->GetComponent<BL_Objects>();
    // correctAns is the number of the step expected next. An object without BL_Objects counts as a
    // wrong click.
    const bool lit =
        light && std::find(light->numbers.begin(), light->numbers.end(), correctAns) != light->numbers.end();
    if (!lit) {
        // A wrong click drops the bonus but keeps the level, so the next sequence is no shorter.
        addX = 0;
        WrongAnswer();
        EndRound();
        return;
    }
    correctAns += 1;
    if (correctAns < soundToGenerate) {
        return;
    }
    // The bonus is added before it is raised: three right rounds in a row earn 130, 180 and 230,
    // together 540.
    score += kRoundPoints + addX;
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
    addX += kStreakStep;
    correct += 1;
    level += 1;
    RightAnswer();
    EndRound();
}

void BL_GamePlayManager::EndRound() {
    addTime = true;
    ShowInstruction(false);
    // Closed before the routines start, so clicks on the old lights, which remain for 0.2 s, are
    // ignored.
    readyToCheck = false;
    correctAns = 0;
    count += 1;
    StartRoutine("DestoryObj", DestoryObj());
    // At ten no round is started, and Update ends the game on seeing the count.
    if (count != kRounds) {
        StartRoutine("GenerateObject", GenerateObject());
    }
}

void BL_GamePlayManager::RightAnswer() {
    // The callback hides the mark again; WrongAnswer is the same with the marks exchanged.
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void BL_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void BL_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void BL_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
