/*
 * Runs a ten-round game of finding hidden targets: it deals a round, judges clicks by the tag on
 * the clicked position, keeps score and times the round. Starter deals through DealRound, Check
 * ends a round at the last find or the first miss, and ClearObjs records the time a second later
 * and calls Starter again. After the tenth round Starter stores the mean time and raises the
 * game-over flag instead. Positions, objects and find counters come from CrystalRounds.
 */
#include "braingames/memory/CRY_GamePlayManager.h"

#include <algorithm>
#include <numeric>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/ui/AnswerMarks.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

constexpr const char* kUntagged = "Untagged";
constexpr int32_t kFindPoints = 20;

}  // namespace

void CRY_GamePlayManager::Start() {
    if (_OutOF) {
        _OutOF->SetText(std::to_string(count) + " of 10");
    }
    if (game) {
        game->SetActive(true);
    }
    Invoke("Starter", 0.2f, [this] { Starter(); });
}

void CRY_GamePlayManager::Update() {
    if (firstMove) {
        MovePos();
    }
    // A frame with the clock off sets the time back to zero, so timeTaken must be read before
    // calculateTime is cleared.
    timeTaken = calculateTime ? timeTaken + static_cast<float>(platform::Time::DeltaTime()) : 0.0f;
}

// ---- A round ----

void CRY_GamePlayManager::Shape(platform::Entity& object, int32_t /*rotationKind*/) {
    object.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (main) {
        object.SetLocalScale(object.LocalScale() * main->LocalScale().x);
    }
}

void CRY_GamePlayManager::Starter() {
    if (outOf >= kRounds) {
        totalNumberClicked = reactions.empty() ? 0.0f
                                               : std::accumulate(reactions.begin(), reactions.end(), 0.0f) /
                                                     static_cast<float>(reactions.size());
        UIManager::nonTimerGameOver = true;
        return;
    }
    if (_OutOF) {
        _OutOF->SetText(std::to_string(outOf + 1) + " / 10");
    }
    DealRound();
}

// ---- Answers ----

void CRY_GamePlayManager::Check(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= spawnPos.size() || !spawnPos[static_cast<size_t>(index)]) {
        return;
    }
    platform::Entity* clicked = spawnPos[static_cast<size_t>(index)].Get();
    // A target's position carries the tag at index k, and the same k picks the object to destroy.
    for (int32_t k = 0; k < 3; ++k) {
        if (!clicked->CompareTag(kTargetTags[static_cast<size_t>(k)])) {
            continue;
        }
        score += kFindPoints;
        if (instantiatedObjs[static_cast<size_t>(k)]) {
            platform::Destroy(instantiatedObjs[static_cast<size_t>(k)].Get());
        }
        // Without its tag the position can't be counted as a find twice.
        clicked->SetTag(kUntagged);
        cort += 1;
        if (cort == cortNum) {
            outOf += 1;
            correct += 1;
            ScoreCalculation();
            HideAllPositions();
            RightAnswer();
            Invoke("ClearObjs", 1.0f, [this] { ClearObjs(); });
        }
        clicked->SetActive(false);
        return;
    }
    addX = 0;
    outOf += 1;
    HideAllPositions();
    WrongAnswer();
    Invoke("ClearObjs", 1.0f, [this] { ClearObjs(); });
}

void CRY_GamePlayManager::ScoreCalculation() {
    // A right round pays the mode's base plus a bonus that grows until a miss sets addX to 0: 180,
    // 210, then 240 in mode 1.
    const int32_t base = gameMode == 1 ? 180 : gameMode == 2 ? 75 : 60;
    const int32_t step = gameMode == 2 ? 10 : 30;
    score += base + addX;
    addX += step;
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

void CRY_GamePlayManager::ClearObjs() {
    ClearRoundObjects();
    cort = 0;
    firstMove = false;
    // The clock has kept running since the answer, so the stored time includes the second before
    // this call. Starter averages the list, so the time goes in first.
    reactions.push_back(timeTaken);
    calculateTime = false;
    Starter();
}

void CRY_GamePlayManager::RightAnswer() {
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void CRY_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void CRY_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void CRY_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
