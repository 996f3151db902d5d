/*
 * Deals rounds of bins and queued objects, judges side presses and moves accepted objects to their
 * bins. ObjectGenerator fills the bins and the queue x, and Press judges the front object,
 * x[countingNumber]. An accepted press starts two routines: Fly, which advances countingNumber on
 * landing and calls Check, and MovePos, which moves the rest of the queue up. Check ends the round
 * once countingNumber reaches count, while a wrong press ends it at once; both schedule the next
 * deal. isReadyToCheck stays false between rounds, and m_Round lets routines notice that their
 * round is over.
 */
#include "braingames/memory/SS_GamePlayManager.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/ui/AnswerMarks.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

// Queue lengths by level (rows 1 to 13, the last row for every later level) and mode.
constexpr int32_t kQueueLengths[13][3] = {
    {2, 6, 4},  {3, 7, 4},   {4, 8, 5},   {5, 8, 6},   {7, 8, 8},   {7, 9, 8},    {8, 9, 10},
    {8, 9, 10}, {8, 10, 11}, {9, 10, 11}, {9, 10, 12}, {9, 10, 12}, {10, 10, 13},
};

// Points for one sorted object in modes 1, 2 and 3. A first beginner queue of two objects brings 2
// x 15 + 50 = 80 in all.
constexpr int32_t kSortPoints[3] = {15, 20, 25};
constexpr int32_t kQueuePoints = 50;
constexpr int32_t kQueueBonusStep = 5;

// The upper bound is excluded, so this gives 0 to 13, which index gameObj.
int32_t DrawKind() {
    return platform::Random::Range(0, SS_GamePlayManager::kKinds);
}

// Clamping keeps the table lookups in range for an unset mode: 0 is treated as 1, and 7 as 3.
int32_t ModeRow(int32_t mode) {
    return std::clamp(mode, 1, 3) - 1;
}

}  // namespace

int32_t SS_GamePlayManager::QueueLength(int32_t mode, int32_t newLevel) {
    const int32_t row = std::clamp(newLevel, 1, 13) - 1;
    return kQueueLengths[row][ModeRow(mode)];
}

void SS_GamePlayManager::Start() {
    sm = platform::FindFirst<varnesse::SoundManager>();
    if (game) {
        game->SetActive(true);
    }
    // Set before the deal, because DealQueue reads count for the queue's length and MovePos uses
    // no as its end.
    count = QueueLength(gameMode, 1);
    no = count;
    ObjectGenerator();
}

// ---- Dealing a round ----

void SS_GamePlayManager::ObjectGenerator() {
    // Raised first, so that a routine still waiting from the round before sees a different number
    // and stops.
    ++m_Round;
    // DealQueue draws from this list, so a kind left over from the last round would enter the
    // queue without a bin.
    instantiatedObj.clear();
    x.clear();
    switch (gameMode) {
        case 1:
            Beginner();
            break;
        case 2:
            Intermediate();
            break;
        case 3:
            Advance();
            break;
        default:
            // Any other mode deals nothing and leaves presses as they were, not judged at the
            // start.
            return;
    }
    isReadyToCheck = true;
}

platform::Entity* SS_GamePlayManager::PlaceBin(int32_t kind, size_t point) {
    const std::string& name = gameObj.at(static_cast<size_t>(kind));
    // Recorded for DealQueue, which draws the queue's objects from these names.
    instantiatedObj.push_back(name);
    platform::Entity* at = spawnPos[point].Get();
    if (!at) {
        return nullptr;
    }
    const auto shape = platform::DescribeTemplate(name);
    const glm::quat rotation = shape ? shape->localRotation : glm::quat(1, 0, 0, 0);
    platform::Entity* bin = platform::Instantiate(name, at->Position(), rotation, at);
    if (bin && mainGame) {
        bin->SetLocalScale(bin->LocalScale() * mainGame->LocalScale().x);
    }
    return bin;
}

void SS_GamePlayManager::Beginner() {
    a = DrawKind();
    // Redraws until the kinds differ, since two bins of one kind would make the right side
    // ambiguous.
    do {
        b = DrawKind();
    } while (b == a);
    aa = PlaceBin(a, 0);
    bb = PlaceBin(b, 1);
    DealQueue();
}

void SS_GamePlayManager::Intermediate() {
    a = DrawKind();
    do {
        b = DrawKind();
    } while (b == a);
    do {
        // Gives 2 or 3, the index of the extra right or extra left bin point. A clash of kinds
        // redraws the position as well.
        randPosC = platform::Random::Range(2, 4);
        c = DrawKind();
    } while (c == a || c == b);
    isLeft = randPosC == 3;
    aa = PlaceBin(a, 0);
    bb = PlaceBin(b, 1);
    // The side chosen here has to agree with isLeft, by which Accepts decides where kind c
    // belongs.
    if (isLeft) {
        dd = PlaceBin(c, 3);
    } else {
        cc = PlaceBin(c, 2);
    }
    DealQueue();
}

void SS_GamePlayManager::Advance() {
    a = DrawKind();
    do {
        b = DrawKind();
    } while (b == a);
    do {
        c = DrawKind();
    } while (c == a || c == b);
    do {
        d = DrawKind();
    } while (d == a || d == b || d == c);
    // Points 0 and 3 are on the left and 1 and 2 on the right, so a and d are sorted left and b
    // and c right, as Accepts expects.
    aa = PlaceBin(a, 0);
    bb = PlaceBin(b, 1);
    cc = PlaceBin(c, 2);
    dd = PlaceBin(d, 3);
    DealQueue();
}

// Entry i of the queue is a copy of one of the round's kinds, at slot i with its kind's rotation.
void SS_GamePlayManager::DealQueue() {
    const float scale = mainGame ? mainGame->LocalScale().x : 1.0f;
    const auto kinds = static_cast<int32_t>(instantiatedObj.size());
    for (int32_t i = 0; i < count; ++i) {
        // Each entry is drawn on its own, so kinds can repeat and one of the bins may get no
        // object at all.
        const std::string& name = instantiatedObj[static_cast<size_t>(platform::Random::Range(0, kinds))];
        platform::Entity* slot =
            static_cast<size_t>(i) < objList.size() ? objList[static_cast<size_t>(i)].Get() : nullptr;
        const auto shape = platform::DescribeTemplate(name);
        const glm::quat rotation = shape ? shape->localRotation : glm::quat(1, 0, 0, 0);
        platform::Entity* object = slot ? platform::Instantiate(name, slot->Position(), rotation, slot)
                                        : platform::Instantiate(name, glm::vec3(0), rotation, game.Get());
        if (object) {
            object->SetLocalScale(object->LocalScale() * scale);
        }
        // An entry is added even if no object was made, which keeps index i in x matched to slot
        // i.
        x.emplace_back(object);
    }
}

// ---- Presses ----

void SS_GamePlayManager::CheckLeft() {
    Press(Side::Left);
}

void SS_GamePlayManager::CheckRight() {
    Press(Side::Right);
}

// Kinds are compared by tag, because a placed copy does not keep its template's registered name. A
// kind outside gameObj matches nothing.
bool SS_GamePlayManager::IsKind(const platform::Entity& object, int32_t kind) const {
    if (kind < 0 || static_cast<size_t>(kind) >= gameObj.size()) {
        return false;
    }
    const auto shape = platform::DescribeTemplate(gameObj[static_cast<size_t>(kind)]);
    return shape && object.Tag() == shape->tag;
}

bool SS_GamePlayManager::Accepts(Side side, const platform::Entity& front) const {
    const bool left = side == Side::Left;
    switch (gameMode) {
        case 1:
            return IsKind(front, left ? a : b);
        case 2:
            if (left) {
                return IsKind(front, a) || (isLeft && IsKind(front, c));
            }
            return IsKind(front, b) || (!isLeft && IsKind(front, c));
        case 3:
            return left ? IsKind(front, a) || IsKind(front, d) : IsKind(front, b) || IsKind(front, c);
        default:
            return false;
    }
}

void SS_GamePlayManager::Press(Side side) {
    if (sm && sm->buttonAudioSource && sm->buttonClickClip) {
        sm->buttonAudioSource->PlayOneShot(sm->buttonClickClip);
    }
    // Checked after the click sound and before any counting, so presses between rounds or during a
    // flight are heard but change no totals.
    if (!isReadyToCheck || Flying()) {
        return;
    }
    if (countingNumber < 0 || static_cast<size_t>(countingNumber) >= x.size() || !x[countingNumber]) {
        return;
    }
    totalNumberClicked += 1;
    if (Accepts(side, *x[countingNumber])) {
        side == Side::Left ? RightLCondition() : RightRCondition();
    } else {
        WrongCondtion();
    }
}

void SS_GamePlayManager::RightLCondition() {
    correct += 1;
    IndividualScore();
    StartRoutine(MoveDirectionLeft());
    StartRoutine(MovePos());
}

void SS_GamePlayManager::RightRCondition() {
    correct += 1;
    IndividualScore();
    StartRoutine(MoveDirectionRight());
    StartRoutine(MovePos());
}

// Judging stops before anything is destroyed, and the next deal turns it on again. level, count
// and add5 are left alone, so the same length comes back and the queue bonus does not fall.
void SS_GamePlayManager::WrongCondtion() {
    isReadyToCheck = false;
    j = 0;
    countingNumber = 0;
    no = count;
    WrongAnswer();
    ClearListObj();
    Invoke("ObjectGenerator", kNextRoundSeconds, [this] { ObjectGenerator(); });
}

// ---- Flights and the queue shift ----

platform::Routine SS_GamePlayManager::MoveDirectionLeft() {
    // The object is picked at the press and carried by the routine, so a later change of
    // countingNumber cannot redirect the flight.
    return Fly(x[countingNumber], aa);
}

platform::Routine SS_GamePlayManager::MoveDirectionRight() {
    return Fly(x[countingNumber], bb);
}

// The object closes on its bin by a growing share of what is left, and lands exactly on it when the
// share reaches 1, after 1 / (4 x speed) seconds.
platform::Routine SS_GamePlayManager::Fly(platform::Ref<platform::Entity> object,
                                          platform::Ref<platform::Entity> bin) {
    const int32_t round = m_Round;
    // Counted before the first wait, so a second press in the same frame already finds a flight
    // under way.
    ++m_Flights;
    co_await platform::NextFrame();
    float progress = 0.0f;
    while (object && bin && round == m_Round) {
        // With speed 1 and frames of 1/80 s the share grows by 0.05: the first frame covers 5% of
        // the way, the second 10% of the remaining 95%, and the twentieth lands.
        progress += static_cast<float>(platform::Time::DeltaTime()) * speed * 4.0f;
        if (progress >= 1.0f) {
            object->SetPosition(bin->Position());
            platform::Destroy(object.Get());
            --m_Flights;
            // Check compares this index with count, so it has to move on first.
            countingNumber += 1;
            Check();
            co_return;
        }
        object->SetPosition(glm::mix(object->Position(), bin->Position(), progress));
        co_await platform::NextFrame();
    }
    // Reached when the object or bin is gone or a new round was dealt: the flight stops blocking
    // presses, but the queue does not advance.
    --m_Flights;
}

platform::Routine SS_GamePlayManager::MovePos() {
    const int32_t round = m_Round;
    co_await platform::NextFrame();
    if (round != m_Round) {
        co_return;
    }
    // Starts behind the object in flight, x[j]. With no = 4 and j = 1, x[2] goes to slot 0 and
    // x[3] to slot 1.
    for (int32_t index = j + 1, slot = 0; index < no && static_cast<size_t>(index) < x.size();
         ++index, ++slot) {
        if (x[index] && static_cast<size_t>(slot) < objList.size() && objList[slot]) {
            x[index]->SetPosition(objList[slot]->Position());
        }
    }
    j += 1;
}

// ---- Rounds and points ----

void SS_GamePlayManager::Check() {
    // Objects are still waiting, or the queue is empty and there is nothing to clear.
    if (count <= 0 || countingNumber != count) {
        return;
    }
    j = 0;
    isReadyToCheck = false;
    level += 1;
    // Changes count to the next queue's length, so it has to follow the comparison above and
    // precede the copy into no.
    Level(level);
    countingNumber = 0;
    no = count;
    ScoreCalculation();
    RightAnswer();
    // Bins are all that is left to remove, since each queued object was destroyed when it landed.
    ClearSpawnPos();
    Invoke("ObjectGenerator", kNextRoundSeconds, [this] { ObjectGenerator(); });
}

void SS_GamePlayManager::Level(int32_t newLevel) {
    count = QueueLength(gameMode, newLevel);
}

void SS_GamePlayManager::IndividualScore() {
    score += kSortPoints[ModeRow(gameMode)];
    ShowScore();
}

void SS_GamePlayManager::ScoreCalculation() {
    // The bonus is added before it grows, so cleared queues bring 50, 55, 60 and so on.
    score += kQueuePoints + add5;
    add5 += kQueueBonusStep;
    ShowScore();
}

void SS_GamePlayManager::ShowScore() {
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
    if (_finalScore) {
        _finalScore->SetText("Your score was: \n" + std::to_string(score));
    }
}

void SS_GamePlayManager::ClearSpawnPos() {
    // Modes 1 and 2 leave some of the four empty. Resetting each one keeps a bin from the last
    // round out of the next.
    for (auto* bin : {&aa, &bb, &cc, &dd}) {
        if (*bin) {
            platform::Destroy(bin->Get());
        }
        *bin = nullptr;
    }
}

void SS_GamePlayManager::ClearListObj() {
    ClearSpawnPos();
    // Objects that have landed are already gone and leave empty references, so just the waiting
    // ones are destroyed.
    for (const auto& object : x) {
        if (object) {
            platform::Destroy(object.Get());
        }
    }
}

void SS_GamePlayManager::RightAnswer() {
    // The mark to show goes first and the opposite one second; the callback hides the shown mark
    // again.
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void SS_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void SS_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void SS_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
