/*
 * Checks when the follow collider moves to the avatar's chest, with the avatar loading either
 * before or after the label is added. Each pass builds its own device, log and avatar, so nothing
 * carries over between the two orders.
 */
#include "rooms/people/AvatarUiController.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::headsetplatform::PlatformAvatar;

// The collider moves to the chest 0.1 s after the avatar's assets load, whether they load after the
// label's first frame or before it.
TEST(AvatarUiControllerTest, TheColliderMovesToTheChestATenthOfASecondAfterTheAvatarLoads) {
    for (bool loadedFirst : {false, true}) {
        SCOPED_TRACE(loadedFirst ? "loaded before the label" : "loaded after the label");
        platform::Device device;
        platform::DeviceScope scope(&device);
        platform::testing::LogCapture log;
        platform::Entity* root = platform::Entity::Create("RemoteAvatar");
        auto* avatar = root->AddComponent<PlatformAvatar>();
        platform::Entity* hit = platform::Entity::Create("FollowCollider", root);
        // The offset is not zero, so the later check for a zero local position proves that the
        // collider was really moved.
        hit->SetLocalPosition({0.3f, 0.2f, 0.1f});
        auto* collider = hit->AddComponent<platform::BoxCollider>(glm::vec3(0.5f));
        if (loadedFirst) {
            device.StepFrames(PlatformAvatar::kLoadFrames + 1);
            ASSERT_TRUE(avatar->AssetsLoaded());
        }
        auto* label = root->AddComponent<AvatarUiController>();
        // Both references are set before any frame is stepped, because Start begins the wait only
        // if it finds an avatar.
        label->m_Avatar = platform::Ref<PlatformAvatar>(avatar);
        label->m_Collider = platform::Ref<platform::Collider>(collider);
        // When the avatar was loaded first, the delay is already running during these frames, so
        // together they must last less than 0.1 seconds for the next check to hold.
        device.StepFrames(PlatformAvatar::kLoadFrames + 1);
        ASSERT_TRUE(avatar->AssetsLoaded());
        EXPECT_EQ(hit->Parent(), root) << "not before the tenth of a second";
        device.Advance(0.15);
        platform::Entity* chest = root->FindChild(AvatarUiController::kChestJointPath);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(hit->Parent(), chest);
        EXPECT_EQ(hit->LocalPosition(), glm::vec3(0.0f));
        // The log line is written once per attachment, so a count of one shows that the setup did
        // not run twice.
        EXPECT_EQ(log.Count("[Multiplayer] Setting up follow ui for player"), 1);
    }
}

}  // namespace
}  // namespace tessel
