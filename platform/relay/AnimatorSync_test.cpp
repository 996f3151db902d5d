/*
 * Runs an owner and its peers as devices of one simulation and checks that a puppet's animator is
 * followed on the other devices. SetUp joins two devices to a room and lets the owner instantiate
 * the puppet; a third device waits for the late-join case. Each test changes the owner's animator
 * inside Run, advances the simulation so that updates travel, then looks up the copy by view id on
 * another device.
 */
#include "platform/relay/AnimatorSync.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayService.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/RelayPeers.h"

namespace platform::relay {
namespace {

using platform::testing::ClientOf;
using platform::testing::JoinRoom;

constexpr const char* kTemplate = "AnimatorSyncTest/Puppet";

// Idle and a wave that the puppet leaves by itself once `Happy` is off; the float is not shared.
std::shared_ptr<AnimatorController> PuppetController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Mood", AnimatorParameterType::Int);
    // Placed between the int and the bool, so a mismatch over whether floats are sent would also
    // spoil the reading of `Happy`.
    controller->AddParameter("Speed", AnimatorParameterType::Float);
    controller->AddParameter("Happy", AnimatorParameterType::Bool);
    controller->AddState("Idle", 1.0f, true, "Idle");
    controller->AddState("Wave", 1.0f, true, "Action");
    // Wave lasts only while `Happy` is on, so the tests set `Happy` before or together with
    // playing it.
    controller->AddTransition("Wave", "Idle", {{ConditionMode::IfNot, "Happy", 0.0f}});
    return controller;
}

Entity* BuildPuppet() {
    // One controller serves every puppet, which gives owner and copies the same parameters in the
    // same order.
    static const std::shared_ptr<AnimatorController> controller = PuppetController();
    Entity* root = Entity::Create("Puppet");
    root->AddComponent<NetworkView>();
    // The animator sits on a child, so AnimatorSync has to find it by searching below its own
    // entity.
    platform::Entity::Create("Model", root)->AddComponent<Animator>(controller);
    root->AddComponent<AnimatorSync>();
    return root;
}

class AnimatorSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs for each test while the registry keeps its entries, so the template is
        // registered once.
        if (!TemplateRegistry::Has(kTemplate)) {
            TemplateRegistry::Register(kTemplate, BuildPuppet);
        }
        RelayService::Shared().SetLatencyFrames(0);
        owner = &sim.AddDevice();
        peer = &sim.AddDevice();
        // Left outside the room here; only the late-join test brings it in.
        late = &sim.AddDevice();
        ASSERT_TRUE(JoinRoom(sim, *owner, "2001"));
        ASSERT_TRUE(JoinRoom(sim, *peer, "2001"));
        // RelayClient::Current() depends on the device being run, so the call is made inside the
        // owner's Run.
        owner->Run([&] {
            puppet = RelayClient::Current().Instantiate(kTemplate, {0, 0, 0}, glm::quat(1, 0, 0, 0));
        });
        sim.Step(1.0 / 72);
        viewId = puppet->GetComponent<NetworkView>()->ViewId();
    }

    // Gives the device's own instance of the puppet, or null when the device has no view of that
    // id.
    Animator* AnimatorOn(Device& device) {
        NetworkView* view = ClientOf(device).FindView(viewId);
        return view ? view->entity()->GetComponentInChildren<Animator>() : nullptr;
    }

    Simulation sim;
    Device* owner = nullptr;
    Device* peer = nullptr;
    Device* late = nullptr;
    Entity* puppet = nullptr;
    int viewId = 0;
};

TEST_F(AnimatorSyncTest, CopiesPlayTheOwnersStateWithItsIntAndBoolParameters) {
    Animator* mine = AnimatorOn(*owner);
    owner->Run([&] {
        mine->SetInteger("Mood", 3);
        mine->SetBool("Happy", true);
        mine->SetFloat("Speed", 2.0f);
        // Everything set here differs from what a fresh copy holds, so a match on the peer must
        // have come over the relay.
        mine->Play("Wave");
    });
    sim.Advance(0.25);
    Animator* copy = AnimatorOn(*peer);
    ASSERT_NE(copy, nullptr);
    // The sync component is on the root, one level above the animator.
    EXPECT_TRUE(copy->entity()->Parent()->GetComponent<AnimatorSync>()->ReceivedUpdate());
    EXPECT_EQ(copy->GetCurrentStateInfo().name, "Wave");
    EXPECT_EQ(copy->GetInteger("Mood"), 3);
    EXPECT_TRUE(copy->GetBool("Happy"));
    // The owner has 2, but floats are not shared by default, so the copy keeps its initial value.
    EXPECT_EQ(copy->GetFloat("Speed"), 0.0f);
    // The owner never reads its own stream.
    EXPECT_FALSE(puppet->GetComponent<AnimatorSync>()->ReceivedUpdate());

    // The copy's own transitions follow the shared parameters: the wave ends with the owner's.
    owner->Run([&] { mine->SetBool("Happy", false); });
    // The copy gets the parameter as well as the state, so either its own transition or the
    // owner's state name can bring it to Idle.
    sim.Advance(0.25);
    EXPECT_EQ(mine->GetCurrentStateInfo().name, "Idle");
    EXPECT_EQ(copy->GetCurrentStateInfo().name, "Idle");
}

TEST_F(AnimatorSyncTest, ACopyPlayedElsewhereReturnsToTheOwnersStateAndALateJoinerCatchesUp) {
    Animator* mine = AnimatorOn(*owner);
    owner->Run([&] {
        mine->SetBool("Happy", true);
        mine->Play("Wave");
    });
    sim.Advance(0.25);
    Animator* copy = AnimatorOn(*peer);
    // Only the peer's copy is changed. The owner stays in Wave throughout, so the return relies on
    // its state being sent again without a change.
    peer->Run([&] { copy->Play("Idle"); });
    sim.Advance(0.25);
    EXPECT_EQ(copy->GetCurrentStateInfo().name, "Wave");

    // The owner does nothing after this join, so the newcomer must learn both the state and
    // `Happy` from what is sent to it.
    ASSERT_TRUE(JoinRoom(sim, *late, "2001"));
    sim.Advance(0.25);
    Animator* lateCopy = AnimatorOn(*late);
    ASSERT_NE(lateCopy, nullptr);
    EXPECT_EQ(lateCopy->GetCurrentStateInfo().name, "Wave");
    EXPECT_TRUE(lateCopy->GetBool("Happy"));
}

TEST_F(AnimatorSyncTest, FloatsAreSharedInTheControllersOrderWhenAsked) {
    constexpr const char* kFloatTemplate = "AnimatorSyncTest/FloatPuppet";
    if (!TemplateRegistry::Has(kFloatTemplate)) {
        TemplateRegistry::Register(kFloatTemplate, [] {
            Entity* root = BuildPuppet();
            // Set in the template, so the owner's instance and the copies agree on the switch from
            // the start. Setting it on one side alone would put the reading out of step.
            root->GetComponent<AnimatorSync>()->m_SynchronizeFloatParameters = true;
            return root;
        });
    }
    Animator* mine = nullptr;
    int floatViewId = 0;
    owner->Run([&] {
        Entity* made = RelayClient::Current().Instantiate(kFloatTemplate, {0, 0, 0}, glm::quat(1, 0, 0, 0));
        floatViewId = made->GetComponent<NetworkView>()->ViewId();
        mine = made->GetComponentInChildren<Animator>();
        mine->SetInteger("Mood", 4);
        mine->SetFloat("Speed", 1.5f);
        mine->SetBool("Happy", true);
    });
    sim.Advance(0.25);
    NetworkView* view = ClientOf(*peer).FindView(floatViewId);
    ASSERT_NE(view, nullptr);
    Animator* copy = view->entity()->GetComponentInChildren<Animator>();
    EXPECT_EQ(copy->GetInteger("Mood"), 4);
    EXPECT_EQ(copy->GetFloat("Speed"), 1.5f);
    // `Happy` follows the float in the stream, so it arrives correctly only if the float was read
    // in its place.
    EXPECT_TRUE(copy->GetBool("Happy"));
}

}  // namespace
}  // namespace platform::relay
