/*
 * Exercises the board's small helpers one at a time: the colour toggle, the delayed switch, the
 * piece outline and the camera rig. Each test builds its entities in code on the fixture's device,
 * and the timed ones move the clock by hand with StepFrames. Delays are checked a little before
 * and a little after they run out, so rounding in the summed steps can't decide a result.
 */
#include <gtest/gtest.h>

#include "games/checkers/board/CheckersCameraController.h"
#include "games/checkers/board/EnableDisableObject.h"
#include "games/checkers/board/HighlightEffectController.h"
#include "games/checkers/board/ToggleEvent.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

namespace tessel {
namespace {

class BoardHelpersTest : public ::testing::Test {
protected:
    // The scope takes the device's address, so device must stay declared first: members are built
    // in declaration order and destroyed in reverse.
    BoardHelpersTest() : scope(&device) {}
    platform::Device device;
    platform::DeviceScope scope;
};

TEST_F(BoardHelpersTest, ToggleEvent_RaisesItsColourOnlyWhenSwitchedOn) {
    auto* toggle = platform::Entity::Create("BlackToggle")->AddComponent<Checkers::ToggleEvent>();
    toggle->ColorType = UserColor::Black;
    std::vector<UserColor> raised;
    toggle->Event.Add([&raised](UserColor color) { raised.push_back(color); });
    toggle->OnEvent(false);
    toggle->OnEvent(true);
    EXPECT_EQ(raised, std::vector<UserColor>{UserColor::Black});
}

TEST_F(BoardHelpersTest, EnableDisableObject_SwitchesAfterItsDelays_AndRemovesItselfWhenAsked) {
    platform::Entity* target = platform::Entity::Create("Panel");
    auto* helper = platform::Entity::Create("Helper")->AddComponent<EnableDisableObject>();
    helper->TimeToDisable = 0.5f;
    helper->TimeToEnable = 1.0f;
    helper->DisableAction(target);
    // Four steps make 0.4 seconds, short of the 0.5 delay; two more make 0.6, past it. The
    // enabling below is bracketed the same way, at 0.9 and 1.1 seconds around 1.0.
    device.StepFrames(4, 0.1);
    EXPECT_TRUE(target->ActiveSelf());
    device.StepFrames(2, 0.1);
    EXPECT_FALSE(target->ActiveSelf());
    helper->ActiveAction(target);
    device.StepFrames(9, 0.1);
    EXPECT_FALSE(target->ActiveSelf());
    device.StepFrames(2, 0.1);
    EXPECT_TRUE(target->ActiveSelf());

    platform::Entity* flash = platform::Entity::Create("Flash");
    platform::Ref<platform::Entity> flashRef(flash);
    // Inactive while its fields are set, so the 0.3 second wait begins at SetActive(true) with
    // both values in place: still there after 0.2 seconds, gone after 0.4.
    flash->SetActive(false);
    auto* once = flash->AddComponent<EnableDisableObject>();
    once->NeedToDisableImmediatly = true;
    once->TimeToDisable = 0.3f;
    flash->SetActive(true);
    device.StepFrames(2, 0.1);
    EXPECT_TRUE(flashRef);
    device.StepFrames(2, 0.1);
    EXPECT_FALSE(flashRef);
}

TEST_F(BoardHelpersTest, HighlightEffect_OutlinesABlackPieceWhiteAndAWhitePieceYellow) {
    platform::Entity* piece = platform::Entity::Create("Piece");
    auto* outline = piece->AddComponent<platform::OutlineHighlight>();
    auto* highlight = piece->AddComponent<HighlightEffectController>();
    device.StepFrames(1);
    highlight->HighlightChecker(true, CheckerColor::Black);
    EXPECT_TRUE(outline->Enabled());
    EXPECT_EQ(outline->color, platform::Color::White());
    highlight->HighlightChecker(true, CheckerColor::White);
    EXPECT_EQ(outline->color, platform::Color::Yellow());
    highlight->HighlightChecker(false, CheckerColor::White);
    EXPECT_FALSE(outline->Enabled());
}

TEST_F(BoardHelpersTest, CameraFieldsOfView_FollowTheScreenAspectAndTheCanvasWidth) {
    struct Case {
        float aspect;
        float fieldOfView;
    } aspects[] = {{1.3f, 56}, {1.33f, 65}, {1.39f, 65}, {1.4f, 56}, {1.78f, 56}, {0.5f, 56}};
    for (const Case& c : aspects) {
        SCOPED_TRACE(c.aspect);
        EXPECT_EQ(CheckersCameraController::TopDownFieldOfView(c.aspect), c.fieldOfView);
    }
    // The curve is a V with its lowest point, 56, at 189.05; no distance and twice that distance
    // both give 112.
    EXPECT_NEAR(CheckersCameraController::FieldOfViewByDistance(0.0f), 112.0f, 1e-4f);
    EXPECT_NEAR(CheckersCameraController::FieldOfViewByDistance(189.05f), 56.0f, 1e-4f);
    EXPECT_NEAR(CheckersCameraController::FieldOfViewByDistance(378.1f), 112.0f, 1e-3f);
}

TEST_F(BoardHelpersTest, CameraRig_SpinsOnlyOnceSwitchedOn_AndSlowsDown) {
    platform::Entity* eye = platform::Entity::Create("Eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>()->SetScreenSize(800, 600);
    auto* rig = platform::Entity::Create("Rig")->AddComponent<CheckersCameraController>();
    platform::Entity* target = platform::Entity::Create("Target");
    rig->Target = platform::Ref<platform::Entity>(target);
    int perspective = 0;
    rig->PerspectiverCameraEvent.Add([&perspective] { ++perspective; });

    platform::events::PointerEventData drag;
    drag.position = {400, 100};  // below the middle: turns one way
    drag.delta = {10, 0};
    rig->CameraDrag(drag);
    device.StepFrames(5, 0.1);
    // The drag has already stored a spin, but Update returns early until the perspective view is
    // on, so the target hasn't turned.
    EXPECT_EQ(target->LocalRotation(), glm::quat(1, 0, 0, 0)) << "the game never switches it on";

    rig->InitCamera();
    EXPECT_EQ(perspective, 1);
    rig->CameraDrag(drag);
    EXPECT_FLOAT_EQ(rig->Spin(), 10.0f);
    // A 0.1 second step at SpeedToStop 1 takes off a tenth: 10 becomes 9, and the target turns by
    // the reduced value.
    device.StepFrames(1, 0.1);
    EXPECT_NEAR(rig->Spin(), 9.0f, 1e-4f);
    EXPECT_NEAR(target->LocalEulerAngles().z, 9.0f, 1e-3f);
    drag.position = {400, 500};  // above the middle: the other way
    // A drag replaces the spin instead of adding to it, so the remaining 9 becomes -10, not -1.
    rig->CameraDrag(drag);
    EXPECT_FLOAT_EQ(rig->Spin(), -10.0f);
}

}  // namespace
}  // namespace tessel
