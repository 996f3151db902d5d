/*
 * Checks the rig's heights, recentring, pausing, replacement and spawning on a scripted headset.
 * Most height tests go through StandAt, which places root and head and steps one frame, and then
 * read the player or the heights collected by WatchRecentres. Order matters there: the camera
 * reports its first height once by itself, so a test that watches before standing sees that
 * report, while one that watches afterwards sees only recentres.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"
#include "platform/scenes/SceneRegistry.h"
#include "training/platform/rig/PlayerAlignedTransform.h"
#include "training/platform/rig/PlayerSpawnPoint.h"
#include "training/platform/rig/PlayerSpawner.h"
#include "training/platform/scenes/SceneController.h"
#include "training/platform/testing/RigFixture.h"

namespace tessel {
namespace {

using Alignment = PlayerAlignedTransform::AlignmentType;

class PlayerRigTest : public testing::RigFixture {
protected:
    // The head pose is relative to the root: a root at 0.5 and a head at 1.12 put the camera at
    // 1.62 in the world. The frame step carries the pose to the camera.
    void StandAt(float rootHeight, float headHeight) {
        player->entity()->SetPosition({0.0f, rootHeight, 0.0f});
        headset.SetHeadPose({{0.0f, headHeight, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
        device.StepFrames(1);
    }

    PlayerAlignedTransform* AddAligned(Alignment type, float offset) {
        PlayerAlignedTransform* aligned = nullptr;
        // Type and offset are set in the same run as the creation, before the next frame is
        // stepped, so the first alignment already uses them.
        device.Run([&] {
            aligned = platform::Entity::Create("Panel")->AddComponent<PlayerAlignedTransform>();
            aligned->_alignmentType = type;
            aligned->_offset = offset;
        });
        return aligned;
    }

    // Heights the camera reported, in order.
    void WatchRecentres() {
        player->Camera()->DeviceRecentered.Add(
            [this](PlayerCamera*, float height) { recentres.push_back(height); });
    }

    std::vector<float> recentres;
};

TEST_F(PlayerRigTest, HeightIsTheCameraAboveTheRoot) {
    // Set explicitly so the result does not depend on the rig template: 1.12 * 0.6 = 0.672.
    player->_bellyHeightPercent = 0.6f;
    StandAt(0.5f, 1.12f);
    EXPECT_NEAR(player->Camera()->Position().y, 1.62f, 1e-5f);
    EXPECT_NEAR(player->Height(), 1.12f, 1e-5f);
    EXPECT_NEAR(player->BellyHeight(), 0.672f, 1e-5f);
    EXPECT_EQ(player->MainCamera(), player->Camera()->MainCamera()->entity());
}

TEST_F(PlayerRigTest, CameraReportsTheFirstHeightOnceWhileAlignmentWaitsForAMillimetre) {
    WatchRecentres();
    StandAt(0.0f, 0.0f);
    PlayerAlignedTransform* aligned = AddAligned(Alignment::Head, 0.0f);
    aligned->entity()->SetPosition({1.0f, 5.0f, 2.0f});
    device.StepFrames(2);
    // At a height of exactly 0 both the camera and the transform are still waiting.
    EXPECT_TRUE(recentres.empty());

    // Half a millimetre separates the two waits: it is not zero, so the camera reports and
    // disables itself, but it is below the 0.001 that the transform's Update asks for.
    StandAt(0.0f, 0.0005f);
    ASSERT_EQ(recentres.size(), 1u);
    EXPECT_NEAR(recentres[0], 0.0005f, 1e-7f);
    EXPECT_FALSE(player->Camera()->Enabled());
    // The camera's report reaches the transform's recentre handler, but its own wait goes on.
    EXPECT_TRUE(aligned->Enabled());

    StandAt(0.0f, 1.4f);
    EXPECT_EQ(recentres.size(), 1u);  // the camera reports only once
    EXPECT_FALSE(aligned->Enabled());
    // Only y has changed, from 5 to 1.4; x and z keep the values set above.
    EXPECT_EQ(aligned->entity()->Position(), glm::vec3(1.0f, 1.4f, 2.0f));
}

TEST_F(PlayerRigTest, BellyAlignmentAddsTheOffsetButNotTheRootHeight) {
    player->_bellyHeightPercent = 0.5f;
    PlayerAlignedTransform* aligned = AddAligned(Alignment::Belly, 0.1f);
    StandAt(0.5f, 1.5f);
    // 1.5 * 0.5 + 0.1 = 0.85. Adding the root's 0.5 would give 1.35.
    EXPECT_NEAR(aligned->entity()->Position().y, 0.85f, 1e-5f);
}

TEST_F(PlayerRigTest, HeadsetRecentreReachesListenersAndRealignsWithTheNewHeight) {
    PlayerAlignedTransform* aligned = AddAligned(Alignment::Head, 0.2f);
    StandAt(0.0f, 1.5f);
    // Watching starts after StandAt, when the camera's own first report is already out, so the
    // list counts recentres only. The transform has also finished its polling, so a later move
    // must come from the event.
    WatchRecentres();
    headset.SetHeadPose({{0.0f, 1.2f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
    headset.Recenter();
    // One frame brings both the new pose and the notification. The reported 1.2 shows that the
    // pose is in place first, and the transform adds its 0.2 to reach 1.4.
    device.StepFrames(1);
    ASSERT_EQ(recentres.size(), 1u);
    EXPECT_NEAR(recentres[0], 1.2f, 1e-5f);
    EXPECT_NEAR(aligned->entity()->Position().y, 1.4f, 1e-5f);

    device.Run([&] { player->Camera()->ForceRecenter(); });
    // No frame is stepped in between: ForceRecenter reports within the call.
    EXPECT_EQ(recentres.size(), 2u);

    // A destroyed rig camera no longer hears the headset.
    device.Run([&] { platform::DestroyImmediate(player->entity()); });
    headset.Recenter();
    device.StepFrames(1);
    EXPECT_EQ(recentres.size(), 2u);
}

TEST_F(PlayerRigTest, NewestRigWinsAndTheEarlierLosesItsPlayerComponent) {
    Player* second = nullptr;
    platform::Entity* firstObject = player->entity();
    device.Run([&] { second = Player::ToInstance(DeviceFamily::Oculus); });
    // The new rig is current as soon as it exists, before the frame in which the earlier component
    // goes. The repeated check below shows that the earlier rig's OnDestroy leaves the slot alone.
    device.Run([&] { EXPECT_EQ(Player::Instance(), second); });
    device.StepFrames(1);
    EXPECT_EQ(firstObject->GetComponent<Player>(), nullptr);
    // The object itself outlives its Player component.
    EXPECT_NE(platform::Ref<platform::Entity>(firstObject), nullptr);
    device.Run([&] {
        EXPECT_EQ(Player::Instance(), second);
        EXPECT_EQ(TrainingSeams::Player.Get(), second);
    });
}

TEST_F(PlayerRigTest, PauseShowsOnlyTheAlwaysVisibleLayerAndUnpauseShowsEverything) {
    platform::Camera* camera = player->Camera()->MainCamera();
    // A mask other than "everything" shows that unpausing does not restore it: the result is -1,
    // all bits set, and not 0x0F.
    camera->cullingMask = 0x0F;
    device.Run([&] { player->Pause(true); });
    EXPECT_TRUE(player->IsPaused());
    EXPECT_EQ(camera->cullingMask, platform::LayerMask::GetMask({"Water"}));
    device.Run([&] { player->Pause(false); });
    EXPECT_EQ(camera->cullingMask, -1);
}

TEST_F(PlayerRigTest, EnableSwitchesBothControllersAndPostEffect) {
    device.Run([&] { player->Enable(false); });
    EXPECT_FALSE(Left().entity()->ActiveSelf());
    EXPECT_FALSE(Right().entity()->ActiveSelf());
    device.Run([&] { player->Enable(true); });
    EXPECT_TRUE(Left().entity()->ActiveSelf());

    auto profile = std::make_shared<platform::PostProcessProfile>();
    player->SetPostEffectProfile(profile);
    player->TogglePostEffect(false);
    // The profile stays readable while the effect is switched off.
    EXPECT_EQ(player->PostEffectProfile(), profile);
    EXPECT_FALSE(player->_postEffect->Enabled());
}

TEST_F(PlayerRigTest, SpawnerCopiesItsTemplateAsAChildOrLoadsTheFamilyRig) {
    platform::TemplateRegistry::Register("Prefabs/TestRig", [] {
        platform::Entity* root = platform::Entity::Create("TestRig");
        // The template's own offset of 2 along z must survive under the spawner at x = 1, which
        // gives the world position (1, 0, 2) expected below.
        root->SetLocalPosition({0.0f, 0.0f, 2.0f});
        root->AddComponent<Player>();
        return root;
    });
    device.Run([&] {
        platform::Entity* at = platform::Entity::Create("Spawner");
        at->SetPosition({1.0f, 0.0f, 0.0f});
        auto* spawner = at->AddComponent<PlayerSpawner>();
        spawner->_prefab = "Prefabs/TestRig";
        Player* spawned = spawner->Spawn();
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(spawned->entity()->Parent(), at);
        EXPECT_EQ(spawned->entity()->Position(), glm::vec3(1.0f, 0.0f, 2.0f));

        spawner->_prefab.clear();  // the device's family: an Oculus Quest by default
        Player* familyRig = spawner->Spawn();
        ASSERT_NE(familyRig, nullptr);
        // The family rig is placed in the scene by itself, whereas the copy of a named template
        // becomes a child of the spawner.
        EXPECT_EQ(familyRig->entity()->Parent(), nullptr);
        EXPECT_EQ(Player::ToInstance(DeviceFamily::HTC), nullptr);  // no rig template for it
    });
}

TEST_F(PlayerRigTest, SpawnPointMovesTheRigOnActivationAndDeactivation) {
    Mindloft::SceneController* scene = nullptr;
    device.Run([&] {
        scene = platform::Entity::Create("Scene")->AddComponent<Mindloft::SceneController>();
        platform::Entity* point = platform::Entity::Create("SpawnPoint");
        point->SetActive(false);  // set up before it wakes, as a scene would
        point->SetPosition({2.0f, 0.0f, -1.0f});
        point->SetEulerAngles({0.0f, 90.0f, 0.0f});
        point->AddComponent<PlayerSpawnPoint>()->_sceneController =
            platform::Ref<Mindloft::SceneController>(scene);
        point->SetActive(true);
    });
    // The rig is turned by 30 degrees and the point by 90, so an unchanged rotation proves that
    // only the position is taken over.
    player->entity()->SetEulerAngles({0.0f, 30.0f, 0.0f});
    const glm::quat rotation = player->entity()->Rotation();
    device.Run([&] { scene->SceneActiveStatusChanged(false, nullptr); });
    EXPECT_EQ(player->entity()->Position(), glm::vec3(2.0f, 0.0f, -1.0f));
    EXPECT_EQ(player->entity()->Rotation(), rotation);
    // Moves the rig away again; otherwise the last check would pass on the position left by the
    // first call.
    player->entity()->SetPosition(glm::vec3(0.0f));
    device.Run([&] { scene->SceneActiveStatusChanged(true, nullptr); });
    EXPECT_EQ(player->entity()->Position(), glm::vec3(2.0f, 0.0f, -1.0f));
}

}  // namespace
}  // namespace tessel
