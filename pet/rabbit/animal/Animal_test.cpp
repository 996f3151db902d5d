/*
 * Drives the animal kit on simulated devices and checks what it leaves behind in the animator, the
 * rigid body, the zone and the renderer. The fixture puts an animator on a child of the rabbit,
 * adds the animal above it and records the reported tags in changes. Its tests make a request,
 * advance the device and then read the state back, so the number of frames between request and
 * check is part of what they assert. The last two tests build their own surroundings: two devices
 * in one relay room, and a renderer with blend shapes and materials.
 */
#include "pet/rabbit/animal/Animal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pet/rabbit/animal/BlendShape.h"
#include "pet/rabbit/animal/MaterialChanger.h"
#include "pet/rabbit/animal/Zone.h"
#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayService.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RelayPeers.h"

namespace FerroweAnimations {
namespace {

using platform::AnimatorParameterType;
using platform::ConditionMode;

// The controller's way into Eat compares against this id, so a request with another number would
// leave the animal in Idle.
constexpr int32_t kEatId = 3;

// Idle and walking, an eating action that plays once and goes back to idle, and an untagged pose.
std::shared_ptr<platform::AnimatorController> RabbitController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddParameter(Animal::kActionParameter, AnimatorParameterType::Bool);
    controller->AddParameter(Animal::kActionIdParameter, AnimatorParameterType::Int);
    controller->AddParameter(Animal::kIntIdParameter, AnimatorParameterType::Int);
    controller->AddParameter(Animal::kGaitParameter, AnimatorParameterType::Float);
    controller->AddState("Idle", 1.0f, true, "Idle");
    controller->AddState("Walk", 1.0f, true, "Locomotion");
    controller->AddState("Eat", 0.5f, false, "Action");
    controller->AddState("Pose", 1.0f, true, "");
    // Both directions split at 0.5, so a gait value of 1 leads to Walk and 0 leads back to Idle.
    controller->AddTransition("Idle", "Walk", {{ConditionMode::Greater, Animal::kGaitParameter, 0.5f}});
    controller->AddTransition("Walk", "Idle", {{ConditionMode::Less, Animal::kGaitParameter, 0.5f}});
    // Eat needs the action flag together with the matching id; neither starts it alone.
    controller->AddTransition(
        "Idle", "Eat",
        {{ConditionMode::If, Animal::kActionParameter, 0.0f},
         {ConditionMode::Equals, Animal::kActionIdParameter, static_cast<float>(kEatId)}});
    // Nothing but playing time ends Eat: it lasts 0.5 seconds, does not loop and has no condition
    // on its way back.
    controller->AddTransition("Eat", "Idle").hasExitTime = true;
    controller->AddTransition("Idle", "Pose", {{ConditionMode::Equals, Animal::kIntIdParameter, 7.0f}});
    return controller;
}

class AnimalTest : public ::testing::Test {
protected:
    // The listener has to be in place before the first frame, because that frame reports the Idle
    // tag and the tests expect it as the first entry of changes.
    AnimalTest() {
        platform::Entity* rabbit = platform::Entity::Create("Rabbit");
        animator =
            platform::Entity::Create("Model", rabbit)->AddComponent<platform::Animator>(RabbitController());
        animal = rabbit->AddComponent<Animal>();
        animal->OnAnimationChange.Add([this](int32_t tag) { changes.push_back(tag); });
        Frame();
    }

    // One frame at 72 a second, so 36 calls make half a second.
    void Frame() { device.Advance(1.0 / 72.0); }
    std::string StateName() const { return animator->GetCurrentStateInfo().name; }

    platform::testing::LogCapture log;
    platform::Device device;
    // Declared after the device because it takes its address, and destroyed before it. Members are
    // ready before the constructor's body runs, so the entities are created inside this scope.
    platform::DeviceScope scope{&device};
    platform::Animator* animator = nullptr;
    Animal* animal = nullptr;
    std::vector<int32_t> changes;
};

TEST_F(AnimalTest, TheAnimatorBelowIsFoundAndTheIdleTagReported) {
    EXPECT_EQ(animal->Anim(), animator);
    EXPECT_EQ(animal->AnimState(), Animal::Idle);
    EXPECT_EQ(changes, std::vector<int32_t>{Animal::Idle});
    // Tags hash apart and never to 0, which stands for an untagged state.
    EXPECT_NE(Animal::Idle, Animal::Fall);
    EXPECT_NE(Animal::Fall, Animal::Fly);
    EXPECT_EQ(Animal::TagHash(""), 0);
}

TEST_F(AnimalTest, AnActionPlaysByItsIdAndEndsWhenItsStateIsLeft) {
    animal->SetAction(Action{"Eat", kEatId});
    EXPECT_EQ(animal->actionID, kEatId);
    Frame();
    EXPECT_EQ(StateName(), "Eat");
    EXPECT_EQ(animal->AnimState(), Animal::ActionTag);
    // Longer than the 0.5 seconds of Eat, so the state has run out and Idle is current again.
    device.Advance(0.6);
    EXPECT_EQ(StateName(), "Idle");
    // The flag and the id must both be cleared on leaving, otherwise the transition from Idle
    // would match again and replay Eat.
    EXPECT_EQ(animal->actionID, -1);
    EXPECT_FALSE(animator->GetBool(Animal::kActionParameter));
    EXPECT_EQ(changes, (std::vector<int32_t>{Animal::Idle, Animal::ActionTag, Animal::Idle}));
}

TEST_F(AnimalTest, EndingAnActionByMinusOneStopsItBeforeItStarts) {
    animal->SetAction(kEatId);
    // Both calls fall between two frames, so the animator's next update finds the flag already
    // cleared and has nothing to start.
    animal->SetAction(-1);
    EXPECT_EQ(animator->GetInteger(Animal::kActionIdParameter), -1);
    EXPECT_FALSE(animator->GetBool(Animal::kActionParameter));
    Frame();
    EXPECT_EQ(StateName(), "Idle");
}

TEST_F(AnimalTest, TheIntIdDrivesTheAnimatorAndAnUntaggedStateKeepsTheLastTag) {
    animal->SetIntID(7);
    EXPECT_EQ(animal->idInt, 7);
    EXPECT_EQ(animator->GetInteger(Animal::kIntIdParameter), 7);
    Frame();
    EXPECT_EQ(StateName(), "Pose");
    EXPECT_EQ(animal->AnimState(), Animal::Idle);
    // The event reports the untagged state as 0, while AnimState() goes on answering with the last
    // real tag.
    EXPECT_EQ(changes.back(), 0);
}

TEST_F(AnimalTest, WalkingMovesTowardsThePointAtTheGaitsSpeedAndTurnsToIt) {
    platform::Entity* body = animal->entity();
    // The request is repeated for every frame because it does not last. 36 frames of 1/72 second
    // are 0.5 seconds, hence the expected distance of half the trot speed.
    for (int i = 0; i < 36; ++i) {
        animal->MoveTowards({10.0f, 0.0f, 0.0f}, Animal::Gait::Trot);
        Frame();
    }
    EXPECT_NEAR(body->Position().x, animal->trotSpeed * 0.5f, 0.02f);
    EXPECT_LT(glm::length(body->Forward() - glm::vec3(1.0f, 0.0f, 0.0f)), 1e-3f);  // a quarter turn
    EXPECT_FALSE(animal->stand);
    EXPECT_EQ(StateName(), "Walk");
    // Without a request the animal stands again.
    Frame();
    Frame();
    EXPECT_TRUE(animal->stand);
    EXPECT_EQ(animal->CurrentGait(), Animal::Gait::Stand);
    EXPECT_EQ(StateName(), "Idle");
}

TEST_F(AnimalTest, SnappingIsAPhysicsMoveInTheAirThatRestoresTheInAirFlagAfterwards) {
    auto* body = animal->entity()->AddComponent<platform::Rigidbody>();
    animal->entity()->AddComponent<platform::SphereCollider>();
    body->SetUseGravity(false);
    Frame();
    EXPECT_EQ(body->Constraints(), platform::FreezeAll);  // held still while standing

    animal->SnapToPosition({1.0f, 0.0f, 2.0f});
    // The new position, the flag and the loosened constraints are there as soon as the call
    // returns. Putting the flag back is left to the following frames.
    EXPECT_EQ(animal->entity()->Position(), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_TRUE(animal->IsInAir());
    EXPECT_EQ(body->Constraints(), platform::FreezeRotation);
    Frame();
    Frame();
    EXPECT_FALSE(animal->IsInAir());
    EXPECT_FALSE(animal->NotOnGround);

    // A second snap before the first one's flag is back puts back the flag from before both.
    animal->SnapToPosition({0.5f, 0.0f, 0.0f});
    animal->SnapToPosition({0.0f, 0.0f, 0.5f});
    Frame();
    Frame();
    EXPECT_FALSE(animal->IsInAir());
    EXPECT_FALSE(animal->NotOnGround);

    // An animal that was in the air stays in it.
    animal->InAir(true);
    animal->SnapToPosition({0.0f, 0.0f, 0.0f});
    Frame();
    Frame();
    EXPECT_TRUE(animal->IsInAir());
}

TEST_F(AnimalTest, AnAnimalWalkingIntoAnActionZonePlaysItsActionUnlessTheZoneIsOff) {
    auto* body = animal->entity()->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    animal->entity()->AddComponent<platform::SphereCollider>()->SetRadius(0.1f);
    platform::Entity* carrot = platform::Entity::Create("CarrotZone");
    carrot->SetPosition({0.0f, 0.0f, 0.5f});
    carrot->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    auto* zone = carrot->AddComponent<Zone>();
    zone->zoneAction = Action{"Eat", kEatId};
    std::vector<std::string> seen;
    zone->OnEnter.Add([&](Animal* who) { seen.push_back(who == animal ? "enter" : "other"); });
    zone->OnExit.Add([&](Animal*) { seen.push_back("exit"); });

    // The collider still overlaps the animal here; it is the zone that ignores the contact while
    // it is off.
    zone->SetEnabled(false);
    animal->SnapToPosition({0.0f, 0.0f, 0.5f});
    device.Advance(0.1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(animal->actionID, -1);

    // The animal has to go out before the zone is switched on, since the zone acts on an entry and
    // not on an animal that is already inside.
    animal->SnapToPosition({0.0f, 0.0f, -1.0f});
    device.Advance(0.1);
    zone->SetEnabled(true);
    animal->SnapToPosition({0.0f, 0.0f, 0.5f});
    device.Advance(0.1);
    EXPECT_EQ(zone->CurrentAnimal(), animal);
    // Only 0.1 seconds have passed since the snap, less than the 0.5 seconds of Eat, so the action
    // is still running and its id still set.
    EXPECT_EQ(animal->actionID, kEatId);
    animal->SnapToPosition({0.0f, 0.0f, -1.0f});
    device.Advance(0.1);
    // One pair of events in all: the visit while the zone was off added neither an entry nor an
    // exit.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(zone->CurrentAnimal(), nullptr);
}

TEST(AnimalNetworkTest, OnlyTheOwnerMovesTheBodyAndCopiesKeepTheirsKinematic) {
    constexpr const char* kTemplate = "AnimalTest/NetworkedAnimal";
    // Templates outlive a single test, so a repeated run in the same process finds this one
    // already registered.
    if (!platform::TemplateRegistry::Has(kTemplate)) {
        platform::TemplateRegistry::Register(kTemplate, [] {
            platform::Entity* root = platform::Entity::Create("Animal");
            root->AddComponent<platform::relay::NetworkView>();
            root->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
            root->AddComponent<platform::SphereCollider>();
            root->AddComponent<Animal>();
            return root;
        });
    }
    // Without added latency the few frames stepped below are enough for the copy to appear on the
    // peer.
    platform::relay::RelayService::Shared().SetLatencyFrames(0);
    platform::Simulation sim;
    platform::Device& owner = sim.AddDevice();
    platform::Device& peer = sim.AddDevice();
    ASSERT_TRUE(platform::testing::JoinRoom(sim, owner, "3001"));
    ASSERT_TRUE(platform::testing::JoinRoom(sim, peer, "3001"));
    platform::Entity* mine = nullptr;
    // Run makes the owner the current device, so the relay client that creates the animal is the
    // owner's and the animal belongs to it.
    owner.Run([&] {
        mine =
            platform::relay::RelayClient::Current().Instantiate(kTemplate, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    });
    sim.StepFrames(3);
    // The view id is the same on both devices, which is how the peer's copy of this animal is
    // found.
    const int viewId = mine->GetComponent<platform::relay::NetworkView>()->ViewId();
    platform::Entity* copy = platform::testing::ClientOf(peer).FindView(viewId)->entity();

    for (int i = 0; i < 10; ++i) {
        owner.Run([&] { mine->GetComponent<Animal>()->MoveTowards({0, 0, 5}, Animal::Gait::Walk); });
        // The peer pulls its copy along x while the owner walks along z, so a movement in x could
        // come only from the peer's request.
        peer.Run([&] { copy->GetComponent<Animal>()->MoveTowards({5, 0, 0}, Animal::Gait::Walk); });
        sim.Step(1.0 / 72);
    }
    // Ten frames are about 0.14 seconds, so passing 0.05 takes a walk of more than about 0.36
    // units a second.
    EXPECT_GT(mine->Position().z, 0.05f);
    EXPECT_FALSE(mine->GetComponent<platform::Rigidbody>()->IsKinematic());
    // An exact comparison is right here: neither the owner's walk nor the ignored request touches
    // x.
    EXPECT_EQ(copy->Position().x, 0.0f);
    EXPECT_TRUE(copy->GetComponent<platform::Rigidbody>()->IsKinematic());
}

TEST(AnimalKitTest, BlendShapesAndMaterialsAreWrittenIntoTheRenderer) {
    platform::testing::LogCapture log;
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* rabbit = platform::Entity::Create("Rabbit");
    auto* skin = platform::Entity::Create("Body", rabbit)->AddComponent<platform::SkinnedMeshRenderer>();
    skin->SetBlendShapeCount(3);
    auto grey = std::make_shared<platform::Material>();
    auto brown = std::make_shared<platform::Material>();
    skin->SetSharedMaterials({grey});

    auto* shapes = rabbit->AddComponent<BlendShape>();
    shapes->Meshes.push_back({skin, {}});
    const std::vector<float> weights{100.0f, 30.0f, 0.0f, 90.0f};
    shapes->Meshes[0].SetBlendShapes(weights);
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 100.0f);
    EXPECT_EQ(skin->GetBlendShapeWeight(1), 30.0f);
    EXPECT_EQ(shapes->Meshes[0].blendShapes, weights);  // the fourth is kept, shown nowhere

    auto* changer = rabbit->AddComponent<MaterialChanger>();
    changer->materialList.push_back({"Skin", skin, 0, {grey, brown}});
    EXPECT_TRUE(changer->materialList[0].ChangeMaterial(1));
    EXPECT_EQ(skin->SharedMaterial(), brown);
    // With two materials the valid ids are 0 and 1, so 2 is the first one past the end. After
    // either refusal brown stays shown and current stays 1.
    for (int32_t bad : {2, -1}) {
        EXPECT_FALSE(changer->materialList[0].ChangeMaterial(bad));
        EXPECT_EQ(skin->SharedMaterial(), brown);
        EXPECT_EQ(changer->materialList[0].current, 1);
    }
    EXPECT_TRUE(log.ContainsPrefix("MaterialChanger 'Skin': no material 2"));
}

}  // namespace
}  // namespace FerroweAnimations
