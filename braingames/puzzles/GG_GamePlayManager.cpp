/*
 * Runs a turn from deal to score: a delayed Starter spawns the gear and its grooves, Check takes
 * one click, Update then starts a MovePos step in each frame while firstMove is set, and the step
 * that finds the gear seated judges the pair. ClearObjs then empties the board and schedules the
 * next Starter. The steps overlap and share flags: firstMove says the pieces are sliding, checkers
 * keeps waiting routines alive and blocks clicks, and m_VerdictGiven lets one step judge. Points
 * are added from Update, once isRight is raised.
 */
#include "braingames/puzzles/GG_GamePlayManager.h"

#include <glm/geometric.hpp>

#include "braingames/frame/ui/Feedback.h"
#include "braingames/puzzles/GG_NumHolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Vector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr float kFirstDealDelay = 0.5f;
constexpr float kNextDealDelay = 1.0f;
constexpr float kGearFollowDelay = 0.5f;
constexpr float kGearCheckWait = 1.7f;
// Filler for entries not yet set; as a slot it lies outside the valid 0 to 3.
constexpr int32_t kGearUntouched = 100;

// Standing on a point: the engine's approximate vector equality.
bool StandsOn(const platform::Entity* object, const platform::Entity* point) {
    return glm::length(object->Position() - point->Position()) < 0.00001f;
}

// Gives null for a missing object or one without a GG_NumHolder, and the callers then keep the
// filler values. The pointer leads into the component, so callers copy the array at once.
const std::array<int32_t, 5>* ProfileOf(const platform::Entity* object) {
    const auto* profile = object ? object->GetComponent<GG_NumHolder>() : nullptr;
    return profile ? &profile->numHolder : nullptr;
}

void DestroyObject(const platform::Ref<platform::Entity>& object) {
    if (object) {
        platform::Destroy(object.Get());
    }
}

int32_t EqualEntries(const std::array<int32_t, 5>& v, const std::array<int32_t, 5>& w) {
    int32_t equal = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        equal += v[i] == w[i] ? 1 : 0;
    }
    return equal;
}

// How many leading entries agree, when entries k to series - 1 all differ and the rest agree again;
// 0 when the profiles do not have that shape.
int32_t StuckAfter(int32_t series, const std::array<int32_t, 5>& v, const std::array<int32_t, 5>& w) {
    // In series 4, gear {1,2,3,4,5} and groove {1,2,9,9,5} stop k at 2, entries 2 and 3 differ and
    // entry 4 agrees, so the result is 2. Groove {1,9,3,9,5} stops k at 1, but entry 2 agrees
    // again, so the result is 0. series must not exceed the array length of 5.
    int32_t k = 0;
    while (k < series && v[k] == w[k]) {
        ++k;
    }
    if (k == 0 || k >= series) {
        return 0;
    }
    for (int32_t i = k; i < series; ++i) {
        if (v[i] == w[i]) {
            return 0;
        }
    }
    for (int32_t i = series; i < 5; ++i) {
        if (v[i] != w[i]) {
            return 0;
        }
    }
    return k;
}

}  // namespace

std::optional<GG_GamePlayManager::Difficulty> GG_GamePlayManager::DifficultyFor(int32_t mode,
                                                                                int32_t correctAnswers) {
    const int32_t c = correctAnswers;
    switch (mode) {
        case 1:
            if (c <= 2) {
                return Difficulty{0, 8, 2, 2};
            }
            return c <= 8 ? Difficulty{9, 17, 3, 3} : Difficulty{18, 29, 3, 3};
        case 2:
            // Has to come before the c <= 2 test: one right answer narrows the range to 15 to 20,
            // while 0 and 2 fall through to 9 to 29.
            if (c == 1) {
                return Difficulty{15, 20, 3, 3};
            }
            if (c <= 2) {
                return Difficulty{9, 29, 3, 3};
            }
            if (c == 3) {
                return Difficulty{42, 47, 3, 4};
            }
            if (c == 4) {
                return Difficulty{30, 47, 3, 4};
            }
            // Here c is 5 or more: 6 gets the narrow range, 5 and everything from 7 up the wide
            // one.
            return c == 6 ? Difficulty{42, 47, 4, 4} : Difficulty{30, 47, 4, 4};
        case 3:
            if (c <= 3) {
                return Difficulty{42, 51, 4, 4};
            }
            return c <= 5 ? Difficulty{52, 61, 4, 5} : Difficulty{58, 80, 4, 5};
        default:
            return std::nullopt;
    }
}

// Tests run from the full match to the special cases, so each later test may assume the earlier
// ones failed; StuckAfter is reached with the first entries equal and series not 2.
GG_GamePlayManager::Verdict GG_GamePlayManager::Judge(int32_t series, int32_t equalEntries,
                                                      const std::array<int32_t, 5>& v,
                                                      const std::array<int32_t, 5>& w) {
    const std::string n = std::to_string(series);
    if (equalEntries == 5) {
        return {{{n + "Full", series <= 3 ? 1.5f : 1.7f}}, true};
    }
    if (v[0] != w[0]) {
        return {{{n + "0", 0.7f}}, false};
    }
    if (series == 2) {
        if (v[1] != w[1]) {
            // The empty name plays nothing in MovePos and just adds its wait, so the outcome shows
            // 0.7 + 0.3 = 1.0 s after the gear is seated.
            return {{{"2A", 0.7f}, {"", 0.3f}}, false};
        }
        // Both teeth fit but the profiles differ further on: the table gives no verdict here.
        return {{{"2A", 0.7f}, {"2B", kGearCheckWait}}, false, false};
    }
    // k is below series, so with series at most 5 the index k - 1 stays within the four waits. k =
    // 2 in series 4 gives "4B" and 1.1 s.
    if (int32_t k = StuckAfter(series, v, w); k > 0 && series <= 5) {
        static constexpr std::array<float, 4> kWaits = {0.7f, 1.1f, 1.5f, 1.7f};
        return {{{n + static_cast<char>('A' + k - 1), kWaits[static_cast<size_t>(k - 1)]}}, false};
    }
    return {{{"", kGearCheckWait}}, false, false};
}

void GG_GamePlayManager::Start() {
    SetObjectShown(game, true);
    Invoke("Starter", kFirstDealDelay, [this] { Starter(); });
}

void GG_GamePlayManager::Update() {
    ScoreCalculation();
    if (firstMove) {
        StartRoutine(MovePos());
    } else if (!checkers) {
        // Ends leftover steps when nothing slides. The checkers test matters: without it the
        // routine sitting in its verdict waits would be stopped too, and the turn would never
        // finish.
        StopAllRoutines();
    }
    if (ani && ans && anim) {
        anim->SetEnabled(true);
    }
}

platform::Entity* GG_GamePlayManager::Spawn(const std::string& templateName, platform::Entity* at) {
    if (!at) {
        platform::Log::Error("GearsAndGrooves: no place for " + templateName);
        return nullptr;
    }
    platform::Entity* copy =
        platform::Instantiate(templateName, at->Position(), at->Rotation(), holder.Get());
    if (copy && main) {
        copy->SetLocalScale(copy->LocalScale() * main->LocalScale().x);
    }
    return copy;
}

void GG_GamePlayManager::Starter() {
    ani = false;
    lerptime = 1.0f;
    currentLerpTime = 0.0f;
    r.fill(kGearUntouched);
    s.fill(kGearUntouched);
    value.fill(kGearUntouched);
    ansValue.fill(kGearUntouched);

    const std::optional<Difficulty> difficulty = DifficultyFor(gameMode, correct);
    // Without a table row the previous a, gridNum and m_Series stay. On a new manager gridNum is
    // then 0, and the guard below ends the deal.
    if (difficulty) {
        a = platform::Random::Range(difficulty->first, difficulty->last + 1);
        gridNum = difficulty->grooves;
        m_Series = difficulty->series;
    }
    const auto count = static_cast<int32_t>(std::min(gears.size(), grooves.size()));
    // Must precede the indexing below: a picks from both template lists, and gridNum is capped by
    // the spawn places and the four entries of instantiatedobjs.
    if (a < 0 || a >= count || gridNum < 1 ||
        gridNum > static_cast<int32_t>(std::min(spawn.size(), size_t{4}))) {
        platform::Log::Error("GearsAndGrooves: no gear " + std::to_string(a) + " with " +
                             std::to_string(gridNum) + " grooves to deal");
        return;
    }

    ans = Spawn(gears[static_cast<size_t>(a)], gearSpawn.Get());
    anim = ans ? ans->GetComponent<platform::Animator>() : nullptr;
    if (anim) {
        anim->SetEnabled(false);
    }
    if (const auto* profile = ProfileOf(ans.Get())) {
        value = *profile;
    }

    // s maps deal number to slot and r maps slot to deal number, with the fitting groove as deal
    // 0. With three grooves, x = 2 and then y = 0 and 1, s starts {2, 0, 1} and r starts {1, 2,
    // 0}.
    x = platform::Random::Range(0, gridNum);
    r[static_cast<size_t>(x)] = 0;
    s[0] = x;
    instantiatedobjs.fill({});
    instantiatedobjs[0] = Spawn(grooves[static_cast<size_t>(a)], spawn[static_cast<size_t>(x)].Get());
    for (int32_t i = 1; i < gridNum; ++i) {
        if (difficulty) {
            // Every range in the table holds at least six indices, so the redraw ends. Only a is
            // excluded; two distractors may share the same b.
            do {
                b = platform::Random::Range(difficulty->first, difficulty->last + 1);
            } while (b == a);
        }
        bool taken = true;
        // Since i is below gridNum, at least one slot is still free for the draw to hit.
        while (taken) {
            y = platform::Random::Range(0, gridNum);
            taken = y == x;
            for (int32_t j = 1; j < i && !taken; ++j) {
                taken = s[static_cast<size_t>(j)] == y;
            }
        }
        s[static_cast<size_t>(i)] = y;
        r[static_cast<size_t>(y)] = i;
        instantiatedobjs[static_cast<size_t>(i)] =
            Spawn(grooves[static_cast<size_t>(b)], spawn[static_cast<size_t>(y)].Get());
    }
    if (ans) {
        ans->SetAsLastSibling();  // the gear draws over the grooves it slides into
    }
    checkers = false;
}

void GG_GamePlayManager::Check(platform::Entity* groove) {
    // One answer at a time: the other grooves go with the first click, and the clicked one stops
    // taking clicks, but two clicks may still arrive in one frame.
    if (!groove || firstMove || checkers || moveObj) {
        return;
    }
    moveObj = groove;
    ++totalNumberClicked;
    // The seat is a child of the groove, so it travels with it, and the gear's target is right
    // only once the groove has reached the centre.
    movePoint = groove->ChildCount() > 0 ? groove->GetChild(0) : groove;
    if (auto* collider = groove->GetComponent<platform::BoxCollider>()) {
        collider->SetEnabled(false);
    }
    for (const auto& shown : instantiatedobjs) {
        if (shown && shown.Get() != groove) {
            DestroyObject(shown);
        }
    }
    if (const auto* profile = ProfileOf(groove)) {
        ansValue = *profile;
    }
    // This adds to ansNum, so it relies on ClearObjs having zeroed it; Judge takes exactly 5 as a
    // full match.
    ansNum += EqualEntries(value, ansValue);
    m_VerdictGiven = false;
    firstMove = true;
    lerptime = 1.0f;
    currentLerpTime = 0.0f;
}

void GG_GamePlayManager::CallMovePosition() {
    firstMove = true;
    lerptime = 1.0f;
    currentLerpTime = 0.0f;
}

// One step of the slide, run as a routine that overlaps with those of neighbouring frames. It
// moves the groove now and the gear half a second later, then either judges or waits and ends.
platform::Routine GG_GamePlayManager::MovePos() {
    if (!firstMove) {
        co_await platform::WaitForSeconds(kGearCheckWait);
        checkers = true;
        co_return;
    }
    currentLerpTime += static_cast<float>(platform::Time::DeltaTime());
    // p is used as the step length and grows with the time since the click, so the slide speeds
    // up.
    const float p = currentLerpTime / lerptime;
    if (moveObj && centerPoint) {
        moveObj->SetPosition(platform::math::MoveTowards(moveObj->Position(), centerPoint->Position(), p));
    }
    // p is kept across this wait, so the gear moves with the step length its routine had half a
    // second earlier.
    co_await platform::WaitForSeconds(kGearFollowDelay);
    if (moveObj && centerPoint && ans && movePoint && StandsOn(moveObj.Get(), centerPoint.Get())) {
        ans->SetPosition(platform::math::MoveTowards(ans->Position(), movePoint->Position(), p));
    }
    if (!(ans && movePoint && StandsOn(ans.Get(), movePoint.Get()))) {
        co_await platform::WaitForSeconds(kGearCheckWait);
        checkers = true;
        co_return;
    }
    if (m_VerdictGiven) {
        co_return;
    }
    // Set before the next co_await, because other steps wake during the verdict waits and also
    // find the gear seated.
    m_VerdictGiven = true;
    checkers = true;
    // Stops Update from starting more steps. checkers is already true here, which keeps this
    // routine from being stopped during its waits.
    firstMove = false;
    ani = true;
    const Verdict verdict = Judge(m_Series, ansNum, value, ansValue);
    for (const auto& [state, wait] : verdict.states) {
        if (!state.empty() && anim) {
            anim->Play(state);
        }
        co_await platform::WaitForSeconds(wait);
    }
    if (!verdict.listed) {
        platform::Log::Warning("GearsAndGrooves: a groove profile outside the verdict table counts as wrong");
    }
    ShowVerdictOutcome(verdict.right);
}

// isRight is only raised here; ScoreCalculation pays later and reads a correct that already counts
// this answer.
void GG_GamePlayManager::ShowVerdictOutcome(bool right) {
    if (right) {
        platform::Log::Info("correct");
        RightAnswer();
        isRight = true;
        ++correct;
    } else {
        platform::Log::Info("Uncorrect");
        WrongAnswer();
    }
    ClearObjs();
}

// Makes the manager ready for a new click by clearing moveObj and checkers, both of which Check
// tests. Remaining steps are stopped because one ending its wait would set checkers again.
void GG_GamePlayManager::ClearObjs() {
    DestroyObject(ans);
    DestroyObject(moveObj);
    ans = nullptr;
    moveObj = nullptr;
    ansNum = 0;
    checkers = false;
    StopAllRoutines();
    Invoke("Starter", kNextDealDelay, [this] { Starter(); });
}

void GG_GamePlayManager::ScoreCalculation() {
    if (!isRight) {
        return;
    }
    // Cleared first, so one right answer is paid once.
    isRight = false;
    if (level == 1) {
        static constexpr std::array<int32_t, 3> kFirst = {200, 250, 300};
        if (gameMode >= 1 && gameMode <= 3) {
            score += kFirst[static_cast<size_t>(gameMode - 1)];
            level = 2;
        }
    } else if (level > 1) {
        if (gameMode == 1) {
            // The fixed amounts replace the running one at set counts, and it grows by 5 after
            // each payment: mode 1 pays 200, 205, 235, 265, 270.
            add1 = correct == 3 ? 235 : correct == 4 ? 265 : add1;
            score += add1;
            add1 += 5;
        } else if (gameMode == 2) {
            add2 = correct == 4 ? 290 : correct == 6 ? 325 : add2;
            score += add2;
            add2 += 5;
        } else if (gameMode == 3) {
            add3 = correct == 5 ? 405 : add3;
            score += add3;
            add3 += 20;
        }
        ++level;
    }
    if (_score) {
        _score->SetText(std::to_string(score));
    }
}

void GG_GamePlayManager::RightAnswer() {
    ShowFeedback(*this, "AfterRightAns", rightImg, wrongImg, [this] { AfterRightAns(); });
}

void GG_GamePlayManager::WrongAnswer() {
    ShowFeedback(*this, "AfterWrongAns", wrongImg, rightImg, [this] { AfterWrongAns(); });
}

void GG_GamePlayManager::AfterRightAns() {
    SetObjectShown(rightImg, false);
}

void GG_GamePlayManager::AfterWrongAns() {
    SetObjectShown(wrongImg, false);
}

}  // namespace tessel
