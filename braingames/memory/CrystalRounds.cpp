/*
 * Deals one round of crystals on a board and glides them from place to place. DealRound draws
 * kinds and places, creates the targets and starts RandomInstantitaion, which adds the distractors
 * one by one, has FreePos choose the next places and then raises firstMove through
 * CallMovePosition. MovePos advances the glide by one frame per call; on arrival it makes the next
 * places current, draws new ones and restarts, until the round's number of moves is reached. One
 * slot number links r (current place), s (next place) and instantiatedObjs, with targets in the
 * low slots and distractors after them.
 */
#include "braingames/memory/CrystalRounds.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

constexpr const char* kNoTag = "Untagged";
// The slots whose positions every drawn position avoids.
constexpr int32_t kCheckedSlots = 12;
constexpr double kDistractorGap = 0.1;
constexpr float kBeforeMovesSeconds = 1.0f;

int32_t DrawPosition() {
    return platform::Random::Range(0, CrystalRounds::kPositions);
}

}  // namespace

// Targets fill slots 0 to targets - 1 and distractors slots firstNum to secondNum, both included,
// so firstNum equals targets in each row. Mode 1 with no right rounds gives {1, 1, 2, 1}: a target
// in slot 0, distractors in 1 and 2, one move. The largest secondNum is 9, within the twelve slots
// the Taken checks scan.
CrystalRounds::Round CrystalRounds::RoundOf(int32_t mode, int32_t rightRounds) {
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

platform::Entity* CrystalRounds::Create(int32_t kind, int32_t rotationKind, int32_t position, int32_t slot,
                                        const char* tag) {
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
    Shape(*object, rotationKind);
    if (tag) {
        object->SetTag(tag);
        spawnPos[at]->SetTag(tag);
    }
    r[static_cast<size_t>(slot)] = position;
    instantiatedObjs[static_cast<size_t>(slot)] = object;
    return object;
}

void CrystalRounds::DealRound() {
    count = 0;
    if (spawnPosHolder) {
        spawnPosHolder->SetActive(true);
    }
    // Without this, places left from the last round would still count as taken in the Taken
    // checks.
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
    // These thresholds have to agree with the target counts RoundOf gives for mode 1: one target
    // at 0 right rounds, two at 1 or 2, three from 3 on. With 1 or 2 right rounds both targets are
    // of kind x, and the second takes its rotation kind from y.
    if (gameMode == 1) {
        Create(x, x, a, 0, kTargetTags[0]);
        if (correct > 0) {
            Create(correct < 3 ? x : y, y, b, 1, kTargetTags[1]);
        }
        if (correct > 2) {
            Create(z, z, c, 2, kTargetTags[2]);
        }
    } else {
        Create(x, x, a, 0, kTargetTags[0]);
        Create(y, y, b, 1, kTargetTags[1]);
        Create(z, z, c, 2, kTargetTags[2]);
    }
    StartRoutine("RandomInstantitaion", RandomInstantitaion());
}

bool CrystalRounds::TakenInR(int32_t position, int32_t exceptSlot) const {
    for (int32_t k = 0; k < kCheckedSlots; ++k) {
        if (k != exceptSlot && r[static_cast<size_t>(k)] == position) {
            return true;
        }
    }
    return false;
}

bool CrystalRounds::TakenInS(int32_t position, int32_t exceptSlot) const {
    for (int32_t k = 0; k < kCheckedSlots; ++k) {
        if (k != exceptSlot && s[static_cast<size_t>(k)] == position) {
            return true;
        }
    }
    return false;
}

platform::Routine CrystalRounds::RandomInstantitaion() {
    const Round round = RoundOf(gameMode, correct);
    firstNum = round.firstNum;
    secondNum = round.secondNum;
    co_await platform::WaitForSeconds(DistractorWaitSeconds());
    // One kind unlike the targets' kinds, shared by the distractors of mode 1 below three right
    // rounds; there p supplies just the rotation kind.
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
        co_await platform::WaitForSeconds(kDistractorGap);
        Create(gameMode == 1 && correct < 3 ? q : p, p, d, i, nullptr);
    }
    FreePos();
    Invoke("CallMovePosition", kBeforeMovesSeconds, [this] { CallMovePosition(); });
}

void CrystalRounds::FreePos() {
    const bool avoidCurrent = NextPositionsAvoidCurrent();
    for (int32_t i = 0; i <= secondNum; ++i) {
        int32_t next = 0;
        // A round has at most 10 objects, so 10 current places and 9 other next ones rule out at
        // most 19 of 36 and a free place is found. The -1 excepts no slot.
        do {
            next = DrawPosition();
        } while ((avoidCurrent && TakenInR(next, -1)) || TakenInS(next, i));
        s[static_cast<size_t>(i)] = next;
    }
}

void CrystalRounds::CallMovePosition() {
    firstMove = true;
    lerptime = 1.0f;
    currentLerpTime = 0.0f;
}

// Objects glide at one world unit per second; the frame a glide would pass its end puts the object
// exactly on it, so the test for a finished move cannot miss by rounding.
void CrystalRounds::MovePos() {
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
        // A distance in world units, not a fraction: half a second into a glide of length 2 it is
        // 0.5, so the object stands a quarter of the way along.
        const float travelled = currentLerpTime / lerptime;
        object->SetPosition(
            travelled >= length || length == 0.0f ? end : start + (end - start) * (travelled / length));
        arrived = arrived && object->Position() == end;
    }
    // The shape is worked out again from correct, so correct must stay as it was at the deal until
    // the last move ends.
    const Round round = RoundOf(gameMode, correct);
    cortNum = round.targets;
    if (arrived) {
        // The old places are cleared before the new ones are tagged: where next positions may repeat
        // current ones (the test variant), a target staying put or taking another's old place keeps
        // its tag.
        for (int32_t k = 0; k < cortNum; ++k) {
            spawnPos[static_cast<size_t>(r[static_cast<size_t>(k)])]->SetTag(kNoTag);
        }
        for (int32_t k = 0; k < cortNum; ++k) {
            spawnPos[static_cast<size_t>(s[static_cast<size_t>(k)])]->SetTag(
                kTargetTags[static_cast<size_t>(k)]);
        }
        firstMove = false;
        count += 1;
        // FreePos compares against r, so the reached places have to become current before it
        // draws.
        for (int32_t i = 0; i <= secondNum; ++i) {
            r[static_cast<size_t>(i)] = s[static_cast<size_t>(i)];
        }
        FreePos();
        CallMovePosition();
        // With two moves, the first arrival makes count 1 and the glides go on; the second makes
        // it 2 and firstMove is cleared again. The places shown come from r, since s already holds
        // a further draw.
        if (count >= round.moves) {
            firstMove = false;
            for (int32_t i = 0; i <= secondNum; ++i) {
                spawnPos[static_cast<size_t>(r[static_cast<size_t>(i)])]->SetActive(true);
            }
        }
    }
    OnMoveStep();
}

void CrystalRounds::HideAllPositions() {
    for (const auto& position : spawnPos) {
        if (position) {
            position->SetTag(kNoTag);
            position->SetActive(false);
        }
    }
}

void CrystalRounds::ClearRoundObjects() {
    // The range comes from secondNum, which RandomInstantitaion overwrites, so this has to run
    // before the next deal or objects in higher slots could be left behind.
    for (int32_t i = 0; i <= secondNum && static_cast<size_t>(i) < instantiatedObjs.size(); ++i) {
        if (instantiatedObjs[static_cast<size_t>(i)]) {
            platform::Destroy(instantiatedObjs[static_cast<size_t>(i)].Get());
        }
        instantiatedObjs[static_cast<size_t>(i)] = nullptr;
    }
}

}  // namespace tessel
