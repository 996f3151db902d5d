/*
 * Runs a timed catching game: it picks a target shape and some distractors, then drops copies from
 * a row until the timer is nearly out. Start finds the timer and schedules Starter, which makes
 * the random choices and launches the Drops routine. Drops reads the seconds left before each drop
 * to set the pace and to choose between target and distractor. The bucket calls Score and
 * DecreaseScore as shapes reach it.
 */
#include "braingames/memory/SC_GamePlayManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/Timer.h"
#include "braingames/memory/SC_Bucket.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

struct ModeValues {
    float speed;
    int32_t distractors;
    float dropSeconds;
};
constexpr ModeValues kBeginner{0.2f, 2, 2.5f};
constexpr ModeValues kIntermediate{0.4f, 4, 1.95f};
constexpr ModeValues kAdvanced{0.5f, 6, 0.9f};

// After the first ten seconds: quicker drops and faster falls, and quicker still from 30 s left.
constexpr int32_t kTargetsOnlyAbove = 50;
constexpr int32_t kFastestFrom = 30;
// The zeros are not applied: Drops takes only speed and interval from these two, and the
// distractors drawn for the mode stay in play.
constexpr ModeValues kMixed{0.7f, 0, 0.4f};
constexpr ModeValues kFastest{0.9f, 0, 0.3f};

}  // namespace

void SC_GamePlayManager::Start() {
    if (game) {
        game->SetActive(true);
    }
    timer = entity()->GetComponentInParent<Timer>();
    if (!timer) {
        // A timer among the ancestors is preferred; any other in the world serves only when there
        // is none.
        timer = platform::FindFirst<Timer>();
    }
    Invoke("Starter", kStartDelaySeconds, [this] { Starter(); });
}

void SC_GamePlayManager::Beginner() {
    speed = kBeginner.speed;
    numDistractors = kBeginner.distractors;
    dropDurationMin = kBeginner.dropSeconds;
}

void SC_GamePlayManager::Intermediate() {
    speed = kIntermediate.speed;
    numDistractors = kIntermediate.distractors;
    dropDurationMin = kIntermediate.dropSeconds;
}

void SC_GamePlayManager::Advance() {
    speed = kAdvanced.speed;
    numDistractors = kAdvanced.distractors;
    dropDurationMin = kAdvanced.dropSeconds;
}

void SC_GamePlayManager::SetModeValues() {
    if (gameMode == 1) {
        Beginner();
    } else if (gameMode == 2) {
        Intermediate();
    } else {
        Advance();
    }
}

void SC_GamePlayManager::Starter() {
    if (objs.empty()) {
        return;
    }
    const int32_t k = platform::Random::Range(0, static_cast<int32_t>(objs.size()));
    // Despite its name this holds the target's index in objs, which DrawDistractors uses to leave
    // the target out.
    numTargets = k;
    objToDrop = objs[static_cast<size_t>(k)];
    // Pictures are matched to shapes by index, so a target beyond the end of the picture list
    // leaves the bucket's picture as it is.
    if (SC_Bucket* bucket = SC_Bucket::sc_Instance.Get().Get();
        bucket && static_cast<size_t>(k) < sprites.size()) {
        bucket->ShowTarget(sprites[static_cast<size_t>(k)]);
    }
    const auto target = platform::DescribeTemplate(objToDrop);
    objName = target ? target->name : objToDrop;
    // The mode comes first because it sets how many distractors to draw and how long the first
    // drops wait.
    SetModeValues();
    DrawDistractors();
    StartRoutine("Drops", Drops());
}

// Distinct shapes other than the target; a template with too few shapes gives all it has.
void SC_GamePlayManager::DrawDistractors() {
    dis.clear();
    const auto shapes = static_cast<int32_t>(objs.size());
    // The cap lets the loop below end: with four shapes and six distractors wanted, only three
    // differ from the target.
    const int32_t wanted = std::min(numDistractors, shapes - 1);
    while (static_cast<int32_t>(dis.size()) < wanted) {
        const int32_t i = platform::Random::Range(0, shapes);
        if (i != numTargets && std::find(dis.begin(), dis.end(), i) == dis.end()) {
            dis.push_back(i);
        }
    }
}

platform::Routine SC_GamePlayManager::Drops() {
    co_await platform::WaitForSeconds(0.1);
    // Checked before the wait, so a wait begun with 4 s left still ends in a drop.
    while (timer && timer->second >= kLastDropSecond) {
        co_await platform::WaitForSeconds(dropDurationMin);
        // The timer may be gone after the wait; that counts as no time left, and the loop ends
        // after this drop.
        const int32_t left = timer ? timer->second : 0;
        if (left > kTargetsOnlyAbove) {
            Drop(objToDrop);
            continue;
        }
        if (left > kFastestFrom && left < kTargetsOnlyAbove) {
            // The new interval takes effect from the next wait, the speed before this drop.
            dropDurationMin = kMixed.dropSeconds;
            speed = kMixed.speed;
        } else if (left <= kFastestFrom) {
            dropDurationMin = kFastest.dropSeconds;
            speed = kFastest.speed;
        }
        // Half the drops are targets and the rest are shared evenly by the distractors, a quarter
        // each when there are two. Without distractors each drop is a target.
        if (platform::Random::Range(0, 2) == 0 && !dis.empty()) {
            Drop(objs[static_cast<size_t>(
                dis[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(dis.size())))])]);
        } else {
            Drop(objToDrop);
        }
    }
}

// A shape under the drop row at an offset along it. Its local position takes the row's world
// position as it stands, plus the offset.
void SC_GamePlayManager::Drop(const std::string& shape) {
    if (!spawnPos) {
        return;
    }
    const glm::vec3 row = spawnPos->Position();
    platform::Entity* dropped = platform::Instantiate(shape, row, glm::quat(1, 0, 0, 0), spawnPos.Get());
    if (!dropped) {
        return;
    }
    // The copy's own scale is multiplied by the game's x scale, or kept when no game object is
    // set.
    const float scale = mainGame ? mainGame->LocalScale().x : 1.0f;
    dropped->SetLocalScale(dropped->LocalScale() * scale);
    const auto r = static_cast<float>(platform::Random::Range(-kDropSpread, kDropSpread));
    dropped->SetLocalPosition({row.x + r, row.y, row.z});
    dropped->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}

void SC_GamePlayManager::Score() {
    score += kTargetPoints;
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

void SC_GamePlayManager::DecreaseScore() {
    // A score too small for the penalty is left alone, so it can't turn negative: after one
    // target, three distractors take 75 to 0 and a fourth changes nothing.
    if (score < kDistractorPenalty) {
        return;
    }
    score -= kDistractorPenalty;
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

}  // namespace tessel
