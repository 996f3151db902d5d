/*
 * Plays a limited series of find-the-object rounds on top of the base class's dealing. Starter
 * deals until gameLevel reaches its limit; Check judges clicks and, when all targets are found or
 * one click misses, hides the positions and schedules ClearObjs, which raises gameLevel and calls
 * Starter again. A completed round only sets isRight, and Update then pays its bonus.
 */
#include "braingames/memory/test_CRY.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

constexpr int32_t kFindPoints = 20;
constexpr float kClearSeconds = 1.0f;

}  // namespace

void test_CRY::Shape(platform::Entity& object, int32_t rotationKind) {
    // An index outside gameObjs leaves the object's rotation as it was.
    if (rotationKind < 0 || static_cast<size_t>(rotationKind) >= gameObjs.size()) {
        return;
    }
    if (const auto shape = platform::DescribeTemplate(gameObjs[static_cast<size_t>(rotationKind)])) {
        object.SetRotation(shape->localRotation);
    }
}

void test_CRY::Starter() {
    for (const auto* button : {&BeginnerBtn, &IntBtn, &AdvBtn}) {
        if (*button) {
            (*button)->SetActive(false);
        }
    }
    // gameLevel starts at 1 and rises after won and lost rounds alike, so the limit of 11 allows
    // ten rounds.
    if (gameLevel == kLastLevel) {
        if (gameOver) {
            gameOver->SetActive(true);
        }
        return;
    }
    DealRound();
}

void test_CRY::LogScore() const {
    platform::Log::Info("Score = " + std::to_string(score));
}

// Every click counts; a found position stays shown but untagged, so a second click on it misses.
void test_CRY::Check(int32_t index) {
    // Clicks on an absent position are dropped before they are counted.
    if (index < 0 || static_cast<size_t>(index) >= spawnPos.size() || !spawnPos[static_cast<size_t>(index)]) {
        return;
    }
    totalNumberClicked += 1;
    platform::Entity* clicked = spawnPos[static_cast<size_t>(index)].Get();
    for (size_t k = 0; k < kTargetTags.size(); ++k) {
        if (!clicked->CompareTag(kTargetTags[k])) {
            continue;
        }
        platform::Log::Info("correct" + std::to_string(k + 1));
        score += kFindPoints;
        LogScore();
        if (instantiatedObjs[k]) {
            platform::Destroy(instantiatedObjs[k].Get());
        }
        clicked->SetTag("Untagged");
        cort += 1;
        if (cort == cortNum) {
            isRight = true;
            correct += 1;
            HideAllPositions();
            Invoke("ClearObjs", kClearSeconds, [this] { ClearObjs(); });
        }
        return;
    }
    platform::Log::Info("uncorrect");
    HideAllPositions();
    Invoke("ClearObjs", kClearSeconds, [this] { ClearObjs(); });
}

void test_CRY::ClearObjs() {
    ClearRoundObjects();
    cort = 0;
    firstMove = false;
    gameLevel += 1;
    Starter();
}

// The first right round brings the mode's base; later ones the base and the mode's growing bonus.
void test_CRY::Update() {
    if (firstMove) {
        MovePos();
    }
    if (!isRight) {
        return;
    }
    isRight = false;
    // In mode 1 successive right rounds pay 180, then 180 + 30 = 210, then 240; in mode 2 they pay
    // 75, 85 and 95.
    const int32_t base = gameMode == 1 ? 180 : gameMode == 2 ? 75 : 60;
    int32_t* bonus = gameMode == 1 ? &add1 : gameMode == 2 ? &add2 : &add3;
    const int32_t step = gameMode == 2 ? 10 : 30;
    if (level == 1) {
        score += base;
        level = 2;
    } else {
        score += base + *bonus;
        *bonus += step;
        // Unlike gameLevel, this rises only after a right round.
        level += 1;
    }
    LogScore();
}

}  // namespace tessel
