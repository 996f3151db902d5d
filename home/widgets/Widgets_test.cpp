// The small widgets that keep an object where another one is, or facing the camera, and the hover
// sound.
#include <gtest/gtest.h>

#include <memory>

#include "home/widgets/Follow.h"
#include "home/widgets/FollowObject.h"
#include "home/widgets/LookAtCamera.h"
#include "home/widgets/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"

namespace tessel {
namespace {

using platform::Entity;

struct WidgetsTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(WidgetsTest, FollowEasesToItsTargetAndAMovedTargetRestartsTheEaseFromWhereItIs) {
    Entity* target = Entity::Create("Target");
    target->SetPosition({2, 0, 0});
    Entity* object = Entity::Create("Follower");
    object->AddComponent<Follow>()->target = platform::Ref<Entity>(target);
    // Half of the two-second ease: the follower must have left 0 but not yet reached x = 2.
    device.Advance(1.0);
    const glm::vec3 halfWay = object->Position();
    EXPECT_GT(halfWay.x, 0.1f);
    EXPECT_LT(halfWay.x, 1.99f);
    target->SetPosition({0, 0, 4});
    // One frame after the target jumps, the follower may have moved by 0.15 at most, so the new
    // ease begins at its present place and not at the old start.
    device.StepFrames(1);
    EXPECT_NEAR(glm::distance(object->Position(), halfWay), 0.0f, 0.15f)
        << "it starts again from where it is";
    // Over two seconds have now passed since the first ease began. Had the move not restarted it,
    // z would already be 4.
    device.Advance(1.0);
    EXPECT_GT(object->Position().z, 0.1f);
    EXPECT_LT(object->Position().z, 3.99f) << "a fresh two seconds";
    device.Advance(1.2);
    EXPECT_NEAR(glm::distance(object->Position(), target->Position()), 0.0f, 1e-3f);
}

TEST_F(WidgetsTest, FollowObjectAddsTheWorldOffsetAndTheOffsetAlongTheFollowedAxes) {
    Entity* followed = Entity::Create("Followed");
    followed->SetPosition({1, 2, 3});
    followed->SetEulerAngles({0, 90, 0});  // its right is -z, its forward +x
    Entity* object = Entity::Create("Follower");
    auto* follow = object->AddComponent<FollowObject>();
    follow->ObjectToFollow = platform::Ref<Entity>(followed);
    follow->WorldOffset = {0, 1, 0};
    follow->LocalOffset = {0.5f, 0.25f, 2};
    follow->MatchRotation = true;
    device.StepFrames(1);
    // The followed object stands at (1, 2, 3). Its forward is +x, so the local 2 adds to x; the
    // world 1 and the local 0.25 add to y; its right is -z, so the local 0.5 comes off z. That
    // makes (3, 3.25, 2.5).
    const glm::vec3 expected{1 + 2, 2 + 1 + 0.25f, 3 - 0.5f};
    EXPECT_NEAR(glm::distance(object->Position(), expected), 0.0f, 1e-4f);
    EXPECT_NEAR(platform::math::QuaternionToEuler(object->Rotation()).y, 90.0f, 1e-3f);
}

TEST_F(WidgetsTest, LookAtCameraTurnsAboutTheVerticalOnlyUnlessToldToTipToo) {
    Entity* eye = Entity::Create("Eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>();
    eye->SetPosition({0, 2, 0});
    for (bool justY : {true, false}) {
        SCOPED_TRACE(justY);
        Entity* label = Entity::Create("Label");
        // The camera is 1 higher and 1 back along z from here, so the direction to it is (0, 1,
        // -1), or (0, 0.7071, -0.7071) at unit length. With justY the height is dropped, leaving
        // (0, 0, -1).
        label->SetPosition({0, 1, 1});
        label->AddComponent<LookAtCamera>()->justY = justY;
        device.StepFrames(1);
        const glm::vec3 forward = label->Forward();
        EXPECT_NEAR(forward.z, justY ? -1.0f : -0.7071f, 1e-3f) << "towards the camera";
        EXPECT_NEAR(forward.y, justY ? 0.0f : 0.7071f, 1e-3f) << "tipped up to it only when asked";
        EXPECT_NEAR(label->Right().y, 0.0f, 1e-4f) << "never rolled";
        platform::Destroy(label);
        // The destroyed label gets a frame to go before the next one is made.
        device.StepFrames(1);
    }
}

TEST_F(WidgetsTest, TheHoverSoundPlaysOnTheLastSoundManagerToWakeAndOnNoneOnceItIsGone) {
    SoundManager::PlayUiHover();  // none has woken: nothing happens
    auto clip = std::make_shared<platform::AudioClip>("Hover", 0.2f);
    auto manager = [&](const char* name) {
        Entity* object = Entity::Create(name);
        auto* sounds = object->AddComponent<SoundManager>();
        // Set after AddComponent, so the manager has already woken before it has a clip or a
        // source.
        sounds->m_HoverSound = clip;
        sounds->m_UiAudio =
            platform::Ref<platform::AudioSource>(object->AddComponent<platform::AudioSource>());
        return sounds;
    };
    SoundManager* first = manager("First");
    SoundManager* second = manager("Second");
    SoundManager::PlayUiHover();
    EXPECT_TRUE(first->m_UiAudio->PlayingOneShots().empty());
    // Read before any frame passes, while the 0.2 s clip is still among the playing one-shots.
    EXPECT_EQ(second->m_UiAudio->PlayingOneShots().size(), 1u);
    platform::Destroy(second->entity());
    device.StepFrames(1);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundManager::PlayUiHover();
    EXPECT_TRUE(first->m_UiAudio->PlayingOneShots().empty()) << "the first does not take over";
}

}  // namespace
}  // namespace tessel
