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

constexpr const char* kTags[3] = {"Crystal1", "Crystal2", "Crystal3"};
constexpr const char* kUntagged = "Untagged";
constexpr int32_t kFindPoints = 20;
// The slots whose positions every drawn position avoids.
constexpr int32_t kCheckedSlots = 12;

int32_t DrawPosition() {
    return platform::Random::Range(0, CRY_GamePlayManager::kPositions);
}

}  // namespace

CRY_GamePlayManager::Round CRY_GamePlayManager::RoundOf(int32_t mode, int32_t rightRounds) {
    const int32_t k = rightRounds;
    if (mode == 1) {
        if (k == 0)
            return {1, 1, 2, 1};
        if (k == 1)
            return {2, 2, 3, 2};
        if (k == 2)
            return {2, 2, 4, 2};
        if (k <= 6)
            return {3, 3, 5, 2};
        return {3, 3, 6, 2};
    }
    if (mode == 2) {
        if (k == 0)
            return {3, 3, 5, 2};
        if (k <= 2)
            return {3, 3, 4, 2};
        if (k <= 4)
            return {3, 3, 6, 3};
        if (k <= 7)
            return {3, 3, 7, 3};
        return {3, 3, 8, 3};
    }
    if (k <= 1)
        return {3, 3, 6, 3};
    if (k <= 5)
        return {3, 3, 7, 3};
    if (k <= 7)
        return {3, 3, 8, 3};
    return {3, 3, 9, 3};
}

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
    timeTaken = calculateTime ? timeTaken + static_cast<float>(platform::Time::DeltaTime()) : 0.0f;
}

// ---- A round ----

platform::Entity* CRY_GamePlayManager::Create(int32_t kind, int32_t position, int32_t slot, const char* tag) {
    const auto at = static_cast<size_t>(position);
    if (static_cast<size_t>(kind) >= gameObjs.size() || at >= spawnPos.size() || !spawnPos[at]) {
        return nullptr;
    }
    platform::Entity* object =
        platform::Instantiate(gameObjs[static_cast<size_t>(kind)], spawnPos[at]->Position(),
                              glm::quat(1, 0, 0, 0), ObjHolder.Get());
    if (!object) {
        return nullptr;
    }
    object->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (main) {
        object->SetLocalScale(object->LocalScale() * main->LocalScale().x);
    }
    if (tag) {
        object->SetTag(tag);
        spawnPos[at]->SetTag(tag);
    }
    r[static_cast<size_t>(slot)] = position;
    instantiatedObjs[static_cast<size_t>(slot)] = object;
    return object;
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
    count = 0;
    if (spawnPosHolder) {
        spawnPosHolder->SetActive(true);
    }
    r.fill(kNoPosition);
    s.fill(kNoPosition);
    x = DrawPosition();
    y = DrawPosition();
    z = DrawPosition();
    t = {x, y, z};
    a = DrawPosition();
    do {
        b = DrawPosition();
    } while (b == a);
    do {
        c = DrawPosition();
    } while (c == a || c == b);
    if (gameMode == 1) {
        Create(x, a, 0, kTags[0]);
        if (correct > 0) {
            Create(correct < 3 ? x : y, b, 1, kTags[1]);
        }
        if (correct > 2) {
            Create(z, c, 2, kTags[2]);
        }
    } else {
        Create(x, a, 0, kTags[0]);
        Create(y, b, 1, kTags[1]);
        Create(z, c, 2, kTags[2]);
    }
    StartRoutine("RandomInstantitaion", RandomInstantitaion());
}

bool CRY_GamePlayManager::TakenInR(int32_t position, int32_t exceptSlot) const {
    for (int32_t k = 0; k < kCheckedSlots; ++k) {
        if (k != exceptSlot && r[static_cast<size_t>(k)] == position) {
            return true;
        }
    }
    return false;
}

platform::Routine CRY_GamePlayManager::RandomInstantitaion() {
    const Round round = RoundOf(gameMode, correct);
    firstNum = round.firstNum;
    secondNum = round.secondNum;
    co_await platform::WaitForSeconds(4.0);
    do {
        q = DrawPosition();
    } while (q == x || q == y || q == z);
    for (int32_t i = firstNum; i <= secondNum; ++i) {
        if (gameMode == 3) {
            p = t[static_cast<size_t>(platform::Random::Range(0, 3))];
        } else {
            do {
                p = DrawPosition();
            } while (p == x || p == y || p == z);
        }
        do {
            d = DrawPosition();
        } while (d == a || d == b || d == c || TakenInR(d, i));
        r[static_cast<size_t>(i)] = d;
        co_await platform::WaitForSeconds(0.1);
        Create(gameMode == 1 && correct < 3 ? q : p, d, i, nullptr);
    }
    FreePos();
    Invoke("CallMovePosition", 1.0f, [this] { CallMovePosition(); });
}

// Every object's next position is free now and taken by no other object's next position.
void CRY_GamePlayManager::FreePos() {
    for (int32_t i = 0; i <= secondNum; ++i) {
        int32_t next = 0;
        do {
            next = DrawPosition();
        } while (TakenInR(next, -1) || [&] {
            for (int32_t k = 0; k < kCheckedSlots; ++k) {
                if (k != i && s[static_cast<size_t>(k)] == next) {
                    return true;
                }
            }
            return false;
        }());
        s[static_cast<size_t>(i)] = next;
    }
}

void CRY_GamePlayManager::CallMovePosition() {
    firstMove = true;
    lerptime = 1.0f;
    currentLerpTime = 0.0f;
}

// Objects glide at one world unit per second; the frame a glide would pass its end puts the object
// exactly on it, so the test for a finished move cannot miss by rounding.
void CRY_GamePlayManager::MovePos() {
    currentLerpTime += static_cast<float>(platform::Time::DeltaTime());
    bool arrived = static_cast<size_t>(secondNum) < instantiatedObjs.size() &&
                   instantiatedObjs[static_cast<size_t>(secondNum)];
    for (int32_t i = 0; i <= secondNum; ++i) {
        platform::Entity* object = instantiatedObjs[static_cast<size_t>(i)].Get();
        const auto from = static_cast<size_t>(r[static_cast<size_t>(i)]);
        const auto to = static_cast<size_t>(s[static_cast<size_t>(i)]);
        if (!object || from >= spawnPos.size() || to >= spawnPos.size()) {
            continue;
        }
        const glm::vec3 start = spawnPos[from]->Position();
        const glm::vec3 end = spawnPos[to]->Position();
        const float length = glm::distance(start, end);
        const float travelled = currentLerpTime / lerptime;
        object->SetPosition(
            travelled >= length || length == 0.0f ? end : start + (end - start) * (travelled / length));
        arrived = arrived && object->Position() == end;
    }
    const Round round = RoundOf(gameMode, correct);
    cortNum = round.targets;
    if (arrived) {
        for (int32_t k = 0; k < cortNum; ++k) {
            spawnPos[static_cast<size_t>(s[static_cast<size_t>(k)])]->SetTag(kTags[k]);
            spawnPos[static_cast<size_t>(r[static_cast<size_t>(k)])]->SetTag(kUntagged);
        }
        firstMove = false;
        count += 1;
        for (int32_t i = 0; i <= secondNum; ++i) {
            r[static_cast<size_t>(i)] = s[static_cast<size_t>(i)];
        }
        FreePos();
        CallMovePosition();
        if (count >= round.moves) {
            firstMove = false;
            for (int32_t i = 0; i <= secondNum; ++i) {
                spawnPos[static_cast<size_t>(r[static_cast<size_t>(i)])]->SetActive(true);
            }
        }
    }
    calculateTime = true;
}

// ---- Answers ----

void CRY_GamePlayManager::HideAllPositions() {
    for (const auto& position : spawnPos) {
        if (position) {
            position->SetTag(kUntagged);
            position->SetActive(false);
        }
    }
}

void CRY_GamePlayManager::Check(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= spawnPos.size() || !spawnPos[static_cast<size_t>(index)]) {
        return;
    }
    platform::Entity* clicked = spawnPos[static_cast<size_t>(index)].Get();
    for (int32_t k = 0; k < 3; ++k) {
        if (!clicked->CompareTag(kTags[k])) {
            continue;
        }
        score += kFindPoints;
        if (instantiatedObjs[static_cast<size_t>(k)]) {
            platform::Destroy(instantiatedObjs[static_cast<size_t>(k)].Get());
        }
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
    const int32_t base = gameMode == 1 ? 180 : gameMode == 2 ? 75 : 60;
    const int32_t step = gameMode == 2 ? 10 : 30;
    score += base + addX;
    addX += step;
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

void CRY_GamePlayManager::ClearObjs() {
    for (int32_t i = 0; i <= secondNum && static_cast<size_t>(i) < instantiatedObjs.size(); ++i) {
        if (instantiatedObjs[static_cast<size_t>(i)]) {
            platform::Destroy(instantiatedObjs[static_cast<size_t>(i)].Get());
        }
        instantiatedObjs[static_cast<size_t>(i)] = nullptr;
    }
    cort = 0;
    firstMove = false;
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
