/*
 * Checks the state animator, the legacy clip player and the particle effect by moving time by hand
 * and reading state back. The animator tests share a fixture that builds one controller with the
 * states Idle, Jump and Run, to which a test may add before it makes its animator. Time moves
 * either through the device, which reaches the animator by its Update, or by calling Advance on
 * the animator directly. A hook writes state changes to a journal, so that their order can be
 * compared as a list.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

// Notes enter, exit and update calls of a state.
class JournalHook : public AnimatorStateHook {
public:
    explicit JournalHook(std::vector<std::string>* journal) : m_Journal(journal) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override {
        m_Journal->push_back("enter " + s.name);
    }
    // GetNextStateInfo is filled only while exit hooks run, so the target's name has to be read
    // here.
    void OnStateExit(Animator& animator, const AnimatorStateInfo& s) override {
        m_Journal->push_back("exit " + s.name + " to " + animator.GetNextStateInfo().name);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updates; }
    int updates = 0;

private:
    // Not owned: the journal must outlive the hook.
    std::vector<std::string>* m_Journal;
};

AnimationEvent At(float time, const std::string& function) {
    AnimationEvent event;
    event.time = time;
    event.functionName = function;
    return event;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Member order matters: the scope takes the address of the device and the hook that of the
    // journal, so both must be declared after what they point to.
    Device device;
    DeviceScope scope{&device};
    std::vector<std::string> journal;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    std::shared_ptr<JournalHook> hook = std::make_shared<JournalHook>(&journal);

    void SetUp() override {
        controller->AddParameter("Jump", AnimatorParameterType::Trigger);
        controller->AddParameter("Happy", AnimatorParameterType::Bool);
        controller->AddParameter("Speed", AnimatorParameterType::Float);
        auto& idle = controller->AddState("Idle", 2.0f, true, "Resting");
        // The reference from AddState is used up before the next AddState, which may move the
        // stored states.
        idle.hooks.push_back(hook);
        auto& jump = controller->AddState("Jump", 1.0f, false, "Moving");
        jump.events.push_back(At(0.5f, "Land"));
        jump.hooks.push_back(hook);
        controller->AddState("Run", 0.8f, true, "Moving");
        controller->AddTransition("Idle", "Jump", {{ConditionMode::If, "Jump"}});
        // Without conditions, the exit time alone sends Jump back to Idle, once its 1 s clip has
        // played through.
        auto& back = controller->AddTransition("Jump", "Idle");
        back.hasExitTime = true;
        back.exitTime = 1.0f;
        // The empty source name makes this a move from any state.
        controller->AddTransition("", "Run", {{ConditionMode::Greater, "Speed", 0.5f}});
    }

    Animator* MakeAnimator() { return Entity::Create("Rabbit")->AddComponent<Animator>(controller); }
};

TEST_F(AnimatorTest, Trigger_MovesToTheTargetState_AndFiresItsEventAtItsTime) {
    Animator* animator = MakeAnimator();
    std::vector<double> landings;
    animator->AddEventHandler("Land",
                              [&](const AnimationEvent&) { landings.push_back(device.GetClock().time); });
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsTag("Resting"));

    animator->SetTrigger("Jump");
    device.StepFrames(1, 0.05);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Jump"));
    // Jump is entered at 0 after the frame's time has been applied, so the clock now reads the
    // moment of entry.
    double entered = device.GetClock().time;
    // 0.4 s stays short of the event at 0.5 s; the next 0.2 s crosses it.
    device.Advance(0.4, 20.0);
    EXPECT_TRUE(landings.empty());
    device.Advance(0.2, 20.0);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_NEAR(landings[0] - entered, 0.5, 0.051);
    EXPECT_FALSE(animator->GetBool("Jump")) << "the trigger was used up";

    // The steps since entry add up to 1.2 s. The clip's clock is held at its length of 1 s, which
    // is just enough for an exit time of 1.
    device.Advance(0.6, 20.0);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle")) << "back after the exit time";
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle", "exit Idle to Jump", "enter Jump",
                                                 "exit Jump to Idle", "enter Idle"}));
    EXPECT_GT(hook->updates, 0);
    EXPECT_TRUE(animator->GetNextStateInfo().name.empty()) << "only exit hooks see where the animator goes";
}

TEST_F(AnimatorTest, PlayAtNormalisedTime_Speed_AnyStateTransitions_AndUnknownNames) {
    Animator* animator = MakeAnimator();
    ASSERT_TRUE(animator->Play("Jump", 0.25f));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.25f);
    animator->speed = 2.0f;
    // 0.25 s at double speed adds 0.5 s to a 1 s clip: 0.25 becomes 0.75.
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.75f);

    animator->SetFloat("Speed", 0.9f);
    // Jump has not reached its exit time, so its way back to Idle, added earlier, does not hold
    // and the any-state move is taken.
    animator->Advance(0.01f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Run")) << "from any state";
    // Speed is still above 0.5, so the condition holds again here. At double speed Run gains 2 s,
    // which is 2.5 plays of its 0.8 s clip.
    animator->Advance(1.0f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Run"))
        << "an any-state move does not restart its own target";
    EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, 1.0f) << "a looping state keeps counting";

    testing::LogCapture capture;
    EXPECT_FALSE(animator->Play("Fly"));
    animator->SetBool("Missing", true);
    animator->SetTrigger("Happy");  // a bool, not a trigger
    EXPECT_EQ(capture.Count("Animator 'Rabbit': state 'Fly' could not be found"), 1);
    EXPECT_EQ(capture.Count("Animator 'Rabbit': parameter 'Missing' does not exist"), 1);
    EXPECT_EQ(capture.Count("Animator 'Rabbit': parameter 'Happy' does not exist"), 1);
    EXPECT_FALSE(animator->GetBool("Happy"));
}

TEST_F(AnimatorTest, EventsOfALoopingStateFireOncePerLoop) {
    // Added before the animator exists, since a running animator points into the controller's list
    // of states.
    controller->AddState("Hop", 1.0f, true).events.push_back(At(0.2f, "Step"));
    Animator* animator = MakeAnimator();
    int steps = 0;
    animator->AddEventHandler("Step", [&](const AnimationEvent&) { ++steps; });
    animator->Play("Hop");
    animator->Advance(2.5f);  // one long frame crosses three loops' times 0.2, 1.2 and 2.2
    EXPECT_EQ(steps, 3);
}

TEST(LegacyAnimation, PlaysOneClipWithItsStateTime) {
    Device device;
    DeviceScope scope(&device);
    auto* animation = Entity::Create("Door")->AddComponent<Animation>();
    animation->AddClip("Open", 1.0f);
    animation->AddClip("Swing", 0.5f, true);
    EXPECT_TRUE(animation->Play());
    EXPECT_TRUE(animation->IsPlaying("Open"));
    device.Advance(0.5);
    EXPECT_NEAR(animation->StateTime(), 0.5f, 0.02f);
    // 1.1 s in all runs past the end of the 1 s clip, so the time is held at 1.
    device.Advance(0.6);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animation->StateTime(), 1.0f);
    animation->Play("Swing");
    // 0.7 s into a looping 0.5 s clip wraps to 0.2.
    device.Advance(0.7);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_NEAR(animation->StateTime(), 0.2f, 0.02f);
    EXPECT_FALSE(animation->Play("Slam"));
}

TEST(Particles, PlayForTheirDurationOrUntilStopped) {
    Device device;
    DeviceScope scope(&device);
    auto* sparks = Entity::Create("Sparks")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(sparks->IsPlaying()) << "plays on wake by default";
    // Play keeps the start time of a system that is already playing, so Stop comes first to get a
    // fresh run.
    sparks->Stop();
    sparks->loop = false;
    sparks->duration = 1.0f;
    sparks->Play();
    device.Advance(0.5);
    EXPECT_TRUE(sparks->IsPlaying());
    // 0.5 s at the default rate of 10 per second gives 5.
    EXPECT_NEAR(sparks->ParticleCount(), 5, 1);
    device.Advance(0.6);
    EXPECT_FALSE(sparks->IsPlaying());
    sparks->loop = true;
    sparks->Play();
    device.Advance(3.0);
    EXPECT_TRUE(sparks->IsPlaying());
    // Switching emission off does not end playing; only Stop does that for a looping system.
    sparks->emissionEnabled = false;
    EXPECT_FALSE(sparks->IsEmitting());
    sparks->Stop();
    EXPECT_FALSE(sparks->IsPlaying());
}

TEST(Particles, ABurstIsEmittedAtOnceWhenPlayingStarts) {
    Device device;
    DeviceScope scope(&device);
    auto* holder = Entity::Create("Burst");
    // Kept inactive so that the settings below, playOnAwake above all, are in place before the
    // component wakes.
    holder->SetActive(false);
    auto* burst = holder->AddComponent<ParticleSystem>();
    burst->playOnAwake = false;
    burst->loop = false;
    burst->duration = 1.0f;
    burst->rateOverTime = 0.0f;
    burst->burstCount = 40;
    holder->SetActive(true);
    EXPECT_EQ(burst->ParticleCount(), 0) << "not playing yet";
    burst->Play();
    EXPECT_EQ(burst->ParticleCount(), 40);
    // With a rate of 0 the passing time adds nothing to the burst.
    device.Advance(0.5);
    EXPECT_EQ(burst->ParticleCount(), 40);
}

}  // namespace
}  // namespace platform
