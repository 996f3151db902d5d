/*
 * Runs tweens on a real device in frames of 0.1 s and compares the animated values and callback
 * counts with numbers worked out by hand. Tweens read and write fixture members or test locals
 * through lambdas that capture by reference, so those variables must outlive the last stepped
 * frame. Linear easing is set where a value in mid-course matters, which makes the expected value
 * simply start plus range times elapsed fraction. The final test needs no device and checks the
 * ease curves on their own.
 */
#include "platform/tween/Tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace platform {
namespace {

constexpr double kFrame = 0.1;  // coarse frames keep the arithmetic readable

// Member order matters: the scope refers to the device, so it is built after it and destroyed
// before it. The value and journal go before both, so no tween may run during teardown.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() : scope(&device) {}

    // The start is whatever the value holds at the first update after the delay, not at this call,
    // so a test can still set the value after making the tween.
    Tween FloatTween(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                 duration);
    }
    void Frames(int n) { device.StepFrames(n, kFrame); }

    Device device;
    DeviceScope scope;
    float value = 0;
    std::vector<std::string> journal;
};

TEST_F(TweenTest, FloatTween_ReachesEndWithDefaultEaseAndIsKilledAfterwards) {
    Tween tween = FloatTween(10, 1.0f);
    Frames(5);
    // Five frames are half of the second. The expectation goes through Evaluate so that it holds
    // for whichever ease is the default.
    EXPECT_NEAR(value, 10 * Evaluate(kDefaultEase, 0.5f), 1e-4);
    Frames(5);
    EXPECT_FLOAT_EQ(value, 10);
    // The update that reaches the end also auto-kills the tween, so no extra frame is needed
    // before the handle reads inactive.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, PausedKeptTween_PlayedBackwardsFromMiddle_RewindsOnceAtStart) {
    int rewinds = 0;
    int completes = 0;
    Tween tween = FloatTween(1, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).Pause();
    tween.OnRewind([&] { ++rewinds; }).OnComplete([&] { ++completes; });
    // A paused tween gathers no time, so these 0.3 s must not show up in the values below.
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0);

    tween.PlayForward();
    Frames(5);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    tween.PlayBackwards();
    // From 0.5 s back by 0.3 s leaves 0.2 s, still short of the start, hence no rewind call yet.
    Frames(3);
    EXPECT_NEAR(value, 0.2f, 1e-4);
    EXPECT_EQ(rewinds, 0);
    // Two of these frames reach the start. The other three check that the tween has stopped there
    // and does not report the rewind again.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());

    // Kept: it can be played forward again to its end, and stays.
    tween.PlayForward();
    // Two frames more than the one-second duration, to show that completion is reported once and a
    // kept tween survives it.
    Frames(12);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, PlayBackwards_OnTweenAtItsStart_DoesNotCallRewind) {
    int rewinds = 0;
    Tween tween = FloatTween(1, 1.0f).SetAutoKill(false).Pause().OnRewind([&] { ++rewinds; });
    // The position is already 0, so nothing is travelled back and the start is not reached anew.
    tween.PlayBackwards();
    Frames(3);
    EXPECT_EQ(rewinds, 0);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, Sequence_TweenCallbackIntervalTween_RunsEachAtItsTime) {
    float second = 0;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(FloatTween(1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { journal.push_back("callback at " + std::to_string(value)); })
        .AppendInterval(0.3f)
        .Append(Tweens::To<float>([&] { return second; }, [&](const float& v) { second = v; }, 2, 0.2f)
                    .SetEase(Ease::Linear))
        .OnComplete([&] { journal.push_back("done"); });
    // The callback takes no time: 0.5 for the first tween, 0.3 for the interval and 0.2 for the
    // second tween.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    Frames(4);  // 0.4 s
    EXPECT_TRUE(journal.empty());
    Frames(1);  // 0.5 s: the first tween ends, the callback runs
    ASSERT_EQ(journal.size(), 1u);
    // The text records the value seen inside the callback. Reading 1 shows that the tween ending
    // at 0.5 s wrote its end value before the callback at the same time ran.
    EXPECT_EQ(journal[0], "callback at 1.000000");
    Frames(3);  // 0.8 s: the interval is over, the second tween starts
    EXPECT_NEAR(second, 0, 1e-4);
    // At 0.9 s the second tween is 0.1 s into its 0.2 s, halfway from 0 to 2.
    Frames(1);
    EXPECT_NEAR(second, 1, 1e-4);
    Frames(1);
    EXPECT_FLOAT_EQ(second, 2);
    EXPECT_THAT(journal, ::testing::ElementsAre("callback at 1.000000", "done"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, Sequence_StepsAppendedWhilePlayingOrAfterCompletion_PlayAfterWhatRuns) {
    // The one sequence a panel keeps for all its show and hide animations.
    Sequence sequence = Tweens::CreateSequence();
    Frames(1);  // empty: completes at once (and is auto-killed)
    EXPECT_FALSE(sequence.IsActive());

    // The sequence is dead at this point; appending has to revive it under the same handle.
    sequence.Append(FloatTween(1, 0.4f).SetEase(Ease::Linear)).AppendCallback([&] {
        journal.push_back("shown");
    });
    EXPECT_TRUE(sequence.IsActive());
    Frames(2);
    // Two frames are 0.2 s of the 0.4 s show. The hide appended next begins at 0.4 s, not at the
    // present 0.2 s, so the show still reaches 1.
    EXPECT_NEAR(value, 0.5f, 1e-4);
    // Appended while the show runs: plays after it.
    sequence.Append(FloatTween(0, 0.4f).SetEase(Ease::Linear)).AppendCallback([&] {
        journal.push_back("hidden");
    });
    Frames(2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_THAT(journal, ::testing::ElementsAre("shown"));
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_THAT(journal, ::testing::ElementsAre("shown", "hidden"));
    // Idle time after completion must not count towards later steps. If it did, the next tween
    // would be over in its first frame instead of halfway at 2.5.
    Frames(3);
    // Appended after completion: plays at once.
    sequence.Append(FloatTween(5, 0.2f).SetEase(Ease::Linear)).AppendCallback([&] {
        journal.push_back("again");
    });
    Frames(1);
    EXPECT_NEAR(value, 2.5f, 1e-4);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_THAT(journal, ::testing::ElementsAre("shown", "hidden", "again"));
}

// A kept sequence that grows by a show or hide at a time for as long as its panel lives: each new
// step plays in full and each callback runs once, however many steps lie behind, and the whole
// timeline still plays back to its start and forward again.
TEST_F(TweenTest, Sequence_KeptAndGrownStepByStep_PlaysEachNewStepOnceAndStillPlaysBackwards) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.SetAutoKill(false);
    constexpr int kRounds = 60;
    // Each round runs from the previous number to its own, so one frame of 0.1 s in a 0.2 s step
    // lands half a unit below the round. The second frame finishes the step and the third lets the
    // sequence sit completed before it grows again.
    for (int round = 1; round <= kRounds; ++round) {
        sequence.Append(FloatTween(static_cast<float>(round), 0.2f).SetEase(Ease::Linear))
            .AppendCallback([this, round] { journal.push_back(std::to_string(round)); });
        Frames(1);
        EXPECT_NEAR(value, static_cast<float>(round) - 0.5f, 1e-3) << "round " << round;
        Frames(2);
        ASSERT_FLOAT_EQ(value, static_cast<float>(round)) << "round " << round;
        ASSERT_EQ(journal.size(), static_cast<size_t>(round));
        EXPECT_EQ(journal.back(), std::to_string(round));
    }
    sequence.PlayBackwards();
    // Sixty steps of 0.2 s make 12 s, or 120 frames; two more absorb rounding in the summed time.
    // The same count serves the way forward.
    Frames(kRounds * 2 + 2);
    EXPECT_FLOAT_EQ(value, 0);
    sequence.PlayForward();
    Frames(kRounds * 2 + 2);
    EXPECT_FLOAT_EQ(value, static_cast<float>(kRounds));
}

TEST_F(TweenTest, Sequence_InstantMoveThenSlide_SlideStartsFromWhereTheMovePutIt) {
    Entity* panel = Entity::Create("Panel");
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::LocalMoveZ(panel, 1.25f, 0))
        .Append(Tweens::LocalMoveZ(panel, 1.15f, 0.4f).SetEase(Ease::Linear))
        .Join(Tweens::ScaleX(panel, 2, 0.4f).SetEase(Ease::Linear));
    // The zero-length move sets z to 1.25 before the slide reads its start, so halfway to 1.15 is
    // 1.2. Reading both starts when the sequence was built would begin the slide at the panel's
    // old place. The joined scale shares the slide's time and is halfway too.
    Frames(2);
    EXPECT_NEAR(panel->LocalPosition().z, 1.2f, 1e-4);
    EXPECT_NEAR(panel->LocalScale().x, 1.5f, 1e-4);
    Frames(2);
    EXPECT_NEAR(panel->LocalPosition().z, 1.15f, 1e-5);
}

TEST_F(TweenTest, DestroyedTarget_KillsItsTweensSilently) {
    Entity* box = Entity::Create("Box");
    int callbacks = 0;
    Tweens::Move(box, {5, 0, 0}, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Tweens::Scale(box, 2, 1).OnUpdate([&] { ++callbacks; });
    Destroy(box);
    Frames(1);  // still there until the end of this frame
    // The update callback may have run in the frame above, while the box still existed; only calls
    // after its removal count. The kill callback is among them, since a lost target ends a tween
    // silently.
    callbacks = 0;
    Frames(3);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetAndById_StopOnlyTheirTweens) {
    Entity* a = Entity::Create("A");
    Entity* b = Entity::Create("B");
    int killed = 0;
    Tweens::Move(a, {1, 0, 0}, 1).OnKill([&] { ++killed; });
    Tweens::Scale(a, 3, 1);
    Tweens::Move(b, {1, 0, 0}, 1);
    // Gives the kill by object two ways to match: the move has b as its target, this one has it as
    // its id. That is why killing b below returns 2.
    Tween pulse = FloatTween(1, 1).SetId(b);  // a tween whose id is an object
    Tween named = FloatTween(1, 1).SetId("pulse");

    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 2);
    // Two tweens died but only the move carries a kill callback. No frame has run, so killing also
    // works on tweens that have not started.
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(b), 2);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(Tweens::KillById("pulse"), 1);
    EXPECT_FALSE(named.IsActive());
}

TEST_F(TweenTest, KillWithComplete_AppliesEndValueAndCallsComplete) {
    int completes = 0;
    Tween tween = FloatTween(4, 1).OnComplete([&] { ++completes; });
    Frames(2);
    // Killing with completion jumps from 0.2 s straight to the end value and runs the complete
    // callback before the tween dies. The plain kill further down must leave the count at 1.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(completes, 1);
    Tween other = FloatTween(8, 1).OnComplete([&] { ++completes; });
    other.Kill();
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, Loops_YoyoOfTwoReturnsToStart_InfiniteYoyoKeepsGoing) {
    value = 2;
    int steps = 0;
    Tween tween = FloatTween(6, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    Frames(5);
    EXPECT_NEAR(value, 6, 1e-4);
    Frames(3);
    // At 0.8 s the second leg is 0.3 s of 0.5 s on its way from 6 back to 2: 6 - 4 * 0.6 = 3.6.
    EXPECT_NEAR(value, 3.6f, 1e-4);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2);
    // Each leg counts as a step, the backward one included.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(tween.IsActive());

    value = 0;
    Tween endless = FloatTween(1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frames(43);  // 4.3 s: the ninth leg, going up
    EXPECT_TRUE(endless.IsPlaying());
    // Eight legs take 4.0 s; the ninth, an upward one, is 0.3 s of 0.5 s along, which gives 0.6.
    EXPECT_NEAR(value, 0.6f, 1e-3);
    endless.Complete();  // endless loops cannot complete
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, RestartLoops_JumpBackToTheStartEachLoop) {
    FloatTween(1, 0.5f).SetEase(Ease::Linear).SetLoops(3);
    Frames(7);
    // At 0.7 s the second loop is 0.2 s old and has begun again from 0, so the value is 0.4 rather
    // than something near 1.
    EXPECT_NEAR(value, 0.4f, 1e-4);
}

TEST_F(TweenTest, TimeScaleZero_FreezesScaledTweensButNotUnscaledOnes) {
    float real = 0;
    FloatTween(1, 1).SetEase(Ease::Linear);
    Tweens::To<float>([&] { return real; }, [&](const float& v) { real = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUnscaled(true);
    int calls = 0;
    Tweens::DelayedCall(0.2f, [&] { ++calls; });
    // Gives the scaled tweens 0.1 s before the freeze, so that they are stopped in mid-course and
    // not merely kept from starting.
    Frames(1);
    Time::SetTimeScale(0);
    Frames(4);
    // The scaled tween keeps its 0.1 through the freeze while the unscaled one collects all five
    // frames. The delayed call has waited 0.1 of its 0.2 s, so it runs on the first frame after
    // the scale is restored.
    EXPECT_NEAR(value, 0.1f, 1e-4);
    EXPECT_NEAR(real, 0.5f, 1e-4);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(value, 0.2f, 1e-4);
}

TEST_F(TweenTest, DelayedCallOfZero_RunsOnALaterUpdateNeverInsideTheCall) {
    int calls = 0;
    Tween call = Tweens::DelayedCall(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(2);
    EXPECT_EQ(calls, 1);

    // Made inside a tween callback: runs on the next frame's update.
    Tweens::DelayedCall(0, [&] { Tweens::DelayedCall(0, [&] { journal.push_back("inner"); }); });
    // The update pass fixes its tween count before it begins, so the call added by the outer
    // callback lies beyond it and waits for the next frame.
    Frames(1);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal.size(), 1u);

    // Attached to a target, it dies with it.
    Entity* owner = Entity::Create("Owner");
    Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetTarget(static_cast<const Object*>(owner));
    DestroyImmediate(owner);
    // A full second, twice the delay, so a call that outlived its owner would have shown itself.
    Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, Delay_HoldsTheStartUntilItPasses_AndRestartRepeatsIt) {
    int starts = 0;
    Tween tween = FloatTween(1, 0.2f).SetEase(Ease::Linear).SetDelay(0.3f).SetAutoKill(false).OnStart([&] {
        ++starts;
    });
    // The delay is used up exactly here: the start callback runs, but no time is left over to move
    // the value.
    Frames(3);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 1);
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    // Restart repeats the delay, so 0.3 s of these 0.4 s are waiting and 0.1 s is half of the 0.2
    // s tween. The start callback is not repeated.
    Frames(4);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ChangeEndValueAndRestart_FollowsAMovingGoalFromTheCurrentValue) {
    Tween follow = FloatTween(10, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(5);
    EXPECT_NEAR(value, 5, 1e-4);
    // The order counts: the current 5 becomes the new start first, then the restart plays from it.
    // The way from 5 to -5 takes the full second again, passing 0 at half time.
    follow.ChangeEndValue(-5.0f, true).Restart();
    EXPECT_NEAR(value, 5, 1e-4);  // no jump
    Frames(5);
    EXPECT_NEAR(value, 0, 1e-4);
    Frames(5);
    EXPECT_FLOAT_EQ(value, -5);

    journal.clear();
    // The type hash of a vector does not match that of the float tween, so the change is turned
    // down and the tween lives on.
    follow.ChangeEndValue(glm::vec3(1));  // a different value type is refused
    EXPECT_TRUE(follow.IsActive());
}

TEST_F(TweenTest, InstantRewindAndComplete) {
    int rewinds = 0;
    int completes = 0;
    Tween tween =
        FloatTween(3, 1).SetAutoKill(false).OnRewind([&] { ++rewinds; }).OnComplete([&] { ++completes; });
    Frames(4);
    // From here on no frame is stepped: both jumps must write the value and run their callbacks
    // inside the call itself. Completing also has to work on the tween that the rewind left
    // paused.
    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, TwoTweensOnOneValue_ApplyInCreationOrder) {
    FloatTween(10, 1).SetEase(Ease::Linear);
    // In the first frame the earlier tween writes 1, which this one then reads as its start. At
    // half time it stands at 1 - 11 * 0.5 = -4.5, written after the other's 5.
    FloatTween(-10, 1).SetEase(Ease::Linear);
    Frames(5);
    // The later one starts from what the earlier one wrote in the first frame and wins each frame.
    EXPECT_LT(value, 0);
}

TEST_F(TweenTest, TweenOnInactiveEntity_KeepsRunning) {
    Entity* hidden = Entity::Create("Hidden");
    hidden->SetActive(false);
    Tweens::LocalMoveY(hidden, 2, 0.5f);
    // Being inactive is not being removed: the update stops a tween for a lost target but does not
    // ask whether the entity is active.
    Frames(6);
    EXPECT_FLOAT_EQ(hidden->LocalPosition().y, 2);
}

TEST_F(TweenTest, Rotations_FastTakesShortWayBeyond360TurnsFully) {
    Entity* wheel = Entity::Create("Wheel");
    Tweens::LocalRotate(wheel, {0, 720, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(3);
    // Three tenths of 720 is 216. Taking the short way instead would not move the wheel at all,
    // since 720 degrees is the same orientation as 0.
    EXPECT_NEAR(wheel->LocalEulerAngles().y, 216, 1e-2);
    Frames(7);
    EXPECT_NEAR(std::fmod(wheel->LocalEulerAngles().y + 360, 360), 0, 1e-2);

    Entity* dial = Entity::Create("Dial");
    Tweens::LocalRotate(dial, {0, 270, 0}, 1).SetEase(Ease::Linear);  // the short way is -90
    Frames(5);
    // Halfway along the short way is -45, which reads as 315; the long way would give 135.
    EXPECT_NEAR(dial->LocalEulerAngles().y, 315, 1e-2);
}

TEST_F(TweenTest, Shake_MovesAroundTheOriginAndComesBack) {
    Entity* box = Entity::Create("Box");
    box->SetLocalPosition({1, 2, 3});
    Tweens::ShakePosition(box, 1, glm::vec3(0.5f, 0.5f, 0), 10, 90);
    float furthest = 0;
    // Nine frames stay inside the one-second shake. A strength of zero on z must leave that axis
    // untouched, while x may stray by at most its strength of 0.5.
    for (int i = 0; i < 9; ++i) {
        device.StepFrames(1, 0.1);
        glm::vec3 offset = box->LocalPosition() - glm::vec3(1, 2, 3);
        EXPECT_LE(std::abs(offset.x), 0.5f + 1e-4);
        EXPECT_FLOAT_EQ(offset.z, 0);
        furthest = std::max(furthest, glm::length(offset));
    }
    // Without this a shake that never moved the box would pass every bound above.
    EXPECT_GT(furthest, 0.05f);
    device.StepFrames(2, 0.1);
    // Exact equality is intended: the box has to return to its origin without leftover drift.
    EXPECT_EQ(box->LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TweenTest, Capacity_1200TweensRunTogether) {
    Tweens::SetCapacity(1200);
    // Sized once and not grown afterwards, because each tween keeps a reference to its own
    // element.
    std::vector<float> values(1200, 0);
    for (auto& v : values) {
        Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1, 0.5f);
    }
    EXPECT_EQ(Tweens::PlayingCount(), 1200u);
    Frames(6);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    for (float v : values) {
        ASSERT_FLOAT_EQ(v, 1);
    }
}

TEST_F(TweenTest, From_StartsAtTheGivenValueAndEndsAtTheCurrentOne) {
    value = 7;
    FloatTween(1, 0.5f).From();
    // Checked before any frame: From writes the given value at once, so the old 7 is not shown for
    // a frame. That 7 was read beforehand and becomes the end.
    EXPECT_FLOAT_EQ(value, 1);
    Frames(5);
    EXPECT_FLOAT_EQ(value, 7);
}

TEST(Ease, CurvesMatchTheirClosedForms) {
    constexpr float pi = std::numbers::pi_v<float>;
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const float s = kDefaultOvershoot;
    // The inputs keep the numbers checkable by hand. An in-out curve at 0.25 is half its in curve
    // at 0.5, so InOutQuad gives 0.5 * 0.25 = 0.125, and at 0.75 it mirrors to 0.875. The two
    // OutBounce inputs fall on different arcs of the bounce.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * pi)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * pi)},
        {Ease::InOutSine, 0.25f, 0.5f * (1 - std::cos(0.25f * pi))},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 1 - 0.5f * 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 16 * std::pow(0.25f, 5.0f)},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.5f, 1 - std::pow(2.0f, -5.0f)},
        {Ease::InOutExpo, 0.25f, 0.5f * std::pow(2.0f, -5.0f)},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.25f, 0.5f * (1 - std::sqrt(0.75f))},
        {Ease::InBack, 0.5f, 0.25f * ((s + 1) * 0.5f - s)},
        {Ease::OutBack, 0.5f, 0.25f * ((s + 1) * -0.5f + s) + 1},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
        {Ease::OutBounce, 0.5f, 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f},
        {Ease::InBounce, 0.5f, 1 - (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f)},
        {Ease::InOutBounce, 0.25f, 0.5f * (1 - (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f))},
        {Ease::OutElastic, 0.5f, std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 2 * pi / 0.3f) + 1},
        {Ease::InElastic, 0.5f, -std::pow(2.0f, -5.0f) * std::sin((-0.5f - 0.075f) * 2 * pi / 0.3f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5);
    }
    // Relies on the enumerators being consecutive from 0 up to InOutBounce; a curve placed after
    // that one would not be visited.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(EaseName(static_cast<Ease>(e)));
        // The ends must be met closely even by curves whose plain formula misses them: 2 to the
        // power of -10 is about 0.001, far outside this tolerance.
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-6);
    }
}

}  // namespace
}  // namespace platform
