/*
 * Instantiates one registered tile, steps device frames and checks its rotation and its back. The
 * four turns run one after another on that same tile, each measured at half time and again after
 * its end.
 */
#include "scenes/BrainGamePlays.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The angle the tile is turned by about `axis`, in degrees, 0 when it faces the user.
float TurnedAbout(const Entity* tile, glm::vec3 axis) {
    const glm::quat rotation = tile->LocalRotation();
    const glm::vec3 turnedAxis = glm::axis(rotation);
    const float degrees = glm::degrees(glm::angle(rotation));
    // A rotation of almost nothing has no meaningful axis, so the axis check is left out for it.
    if (degrees < 1e-3f) {
        return 0.0f;
    }
    // The absolute value accepts the opposite axis too, since a quaternion may describe the same
    // turn either way round.
    EXPECT_NEAR(std::abs(glm::dot(turnedAxis, axis)), 1.0f, 1e-4f) << "turned about another axis";
    return degrees;
}

TEST(TapTargetsTile, TurnsHalfRoundAboutItsVerticalOrZAxisShowingItsBackWhileTurnedAway) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    RegisterTapTargetsFaces();
    Entity* tile = platform::Instantiate("TapTargetsTile3");
    ASSERT_NE(tile, nullptr);
    auto* animator = tile->GetComponent<platform::Animator>();
    Entity* back = tile->FindChild("Back");
    device.StepFrames(1);
    EXPECT_NEAR(TurnedAbout(tile, {0, 1, 0}), 180.0f, 1e-3f) << "dealt face down";
    EXPECT_TRUE(back->ActiveSelf());

    struct Turn {
        const char* state;
        glm::vec3 axis;
        float halfway;
        float end;
        bool backAtEnd;
    };
    const Turn turns[] = {
        {"180-o", {0, 1, 0}, 90.0f, 0.0f, false},
        {"o-180", {0, 1, 0}, 90.0f, 180.0f, true},
        {"z180-0", {0, 0, 1}, 90.0f, 0.0f, false},
        {"z0-180", {0, 0, 1}, 90.0f, 180.0f, true},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.state);
        animator->Play(turn.state);
        device.StepFrames(9, 1.0 / 72.0);  // 0.125 s of the 0.25 s turn
        // One frame turns the tile by 10 degrees (180 over 18 frames), so a tolerance of 2 still
        // catches a turn that is a frame early or late.
        EXPECT_NEAR(TurnedAbout(tile, turn.axis), turn.halfway, 2.0f) << "a quarter turned at half time";
        // That makes 21 frames where the turn needs 18; the three spare ones show that the tile
        // stops at its end angle.
        device.StepFrames(12, 1.0 / 72.0);
        EXPECT_NEAR(TurnedAbout(tile, turn.axis), turn.end, 1e-2f);
        EXPECT_EQ(back->ActiveSelf(), turn.backAtEnd);
    }
}

}  // namespace
}  // namespace tessel::scenes
