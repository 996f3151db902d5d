/*
 * Runs the highlight against the real home room and its position controller, counting arrivals
 * through the highlight's event. The tests move the user with SetUserPosition and check the count
 * straight after the call, without stepping a frame.
 */
#include "home/teleport/TeleportTutorialHighlight.h"

#include <gtest/gtest.h>

#include "home/HomeRoomSection.h"
#include "home/TesselPositionController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/math/Scalar.h"

namespace tessel {
namespace {

using platform::Entity;
using Position::TesselPositionController;
using Position::UserPosition;

struct HighlightTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    TesselPositionController* controller = nullptr;
    Entity* object = nullptr;
    TeleportTutorialHighlight* highlight = nullptr;
    int arrivals = 0;

    HighlightTest() {
        // Waking is held back until the whole room is built, because the controller files its
        // positions when it wakes.
        device.SuspendWake();
        AddHomeRoomSection(Entity::Create("Rig"));
        device.ResumeWake();
        controller = TesselPositionController::Instance();
        object = Entity::Create("Highlight");
        // Added after the controller exists, since the highlight subscribes to it on waking.
        highlight = object->AddComponent<TeleportTutorialHighlight>();
        highlight->TutorialCorrectTeleport.Add([this] { ++arrivals; });
        device.StepFrames(1);
    }
    glm::vec3 Seat0(UserPosition position) const {
        return controller->PositionDict().at(position)->SpawnPoints()[0]->Position();
    }
};

TEST_F(HighlightTest, ADestinationLiesFlatOnItsSeatZeroAndArrivingThereIsReported) {
    highlight->SetDestination("Travel");
    EXPECT_EQ(*TeleportTutorialHighlight::_currentGoal, std::optional<std::string>("Travel"));
    glm::vec3 seat = Seat0(UserPosition::Travel);
    EXPECT_NEAR(object->Position().x, seat.x, 1e-4);
    EXPECT_NEAR(object->Position().z, seat.z, 1e-4);
    EXPECT_FLOAT_EQ(object->Position().y, 0.35f);
    glm::vec3 angles = object->LocalEulerAngles();
    // Compared as an angle difference because -90 and 270 degrees are the same rotation and either
    // may be read back.
    EXPECT_NEAR(platform::math::DeltaAngle(angles.x, -90.0f), 0, 1e-3);
    EXPECT_NEAR(platform::math::DeltaAngle(angles.y, 0.0f), 0, 1e-3);
    EXPECT_NEAR(platform::math::DeltaAngle(angles.z, 0.0f), 0, 1e-3);

    // A change to some other position must not count as an arrival.
    controller->SetUserPosition(UserPosition::Family);
    EXPECT_EQ(arrivals, 0);
    controller->SetUserPosition(UserPosition::Travel, 2);
    EXPECT_EQ(arrivals, 1) << "any seat of the goal counts";
}

TEST_F(HighlightTest, AnUnknownNameChangesNothingAndDeactivationClearsTheGoal) {
    highlight->SetDestination("Family");
    glm::vec3 placed = object->Position();
    // Attic names no position, so both the goal and the placement from Family must stay.
    highlight->SetDestination("Attic");
    EXPECT_EQ(*TeleportTutorialHighlight::_currentGoal, std::optional<std::string>("Family"));
    EXPECT_EQ(object->Position(), placed);

    object->SetActive(false);
    EXPECT_FALSE(TeleportTutorialHighlight::_currentGoal->has_value());
    // The highlight is inactive but still subscribed; the empty goal alone keeps the count at 0.
    controller->SetUserPosition(UserPosition::Family);
    EXPECT_EQ(arrivals, 0) << "no goal, no arrival";

    platform::Device::Current()->DestroyImmediate(object);
    // The goal is set by hand to match the next move, so a highlight that was still subscribed
    // would raise the count.
    TeleportTutorialHighlight::_currentGoal = std::string("Health");
    controller->SetUserPosition(UserPosition::Health);
    EXPECT_EQ(arrivals, 0) << "a destroyed highlight listens no more";
}

}  // namespace
}  // namespace tessel
