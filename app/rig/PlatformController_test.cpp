/*
 * Tests the controller choice on a simulated device, together with the label, highlight and panel
 * components that depend on the headset. Most tests set the runtime's identity, build the rig,
 * change the runtime's input and step one frame so that Update reacts, then check the laser,
 * models and ray source. Tests that compare several headset codes build a fresh device and rig for
 * each one, so no state carries over between cases.
 */
#include "app/rig/PlatformController.h"

#include <gtest/gtest.h>

#include "app/rig/ControllerHighlighter.h"
#include "app/rig/ControllerInstructions.h"
#include "app/rig/PlatformUiController.h"
#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"
#include "platform/render/Material.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::ControllerKind;
using platform::Handedness;
using platform::HandFinger;

class PlatformControllerTest : public ::testing::Test {
protected:
    // The scope takes the device's address, so device must stay declared before scope; members are
    // built in that order and destroyed in reverse.
    PlatformControllerTest() : scope(&device) {}
    // Puts back the default player view, so a player set by one test does not reach the next.
    ~PlatformControllerTest() override { Seam<VrPlayerUiView>::SetDefault(); }

    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Of(device); }
    void Build(int32_t code) {
        // The code has to be set before the build, because the rig picks its models from it on
        // waking.
        Runtime().MutableIdentity().headsetType = code;
        rig.Build(device);
    }
    void Frame() { device.StepFrames(1); }
    // Gives the hand tracking, a pointer pose and an index pinch, the inputs HandRule reads. The
    // two hands sit 0.2 to either side of the centre.
    void TrackHand(Handedness hand, float pinch) {
        Runtime().SetHandTracked(hand, true);
        Runtime().SetPointerPose(hand, {{hand == Handedness::Left ? -0.2f : 0.2f, 1.2f, 0.3f}, {1, 0, 0, 0}});
        Runtime().SetPinch(hand, HandFinger::Index, pinch);
    }

    platform::Device device;
    platform::DeviceScope scope;
    testing::TestRig rig;
};

// Codes 8, 9 and 4101 share one type and name but not the same models, so the table checks the
// mapped type and the raw code's model separately. Unknown codes such as 4098 fall through to the
// pointer controller's model.
TEST_F(PlatformControllerTest, HeadsetType_ReportsTheSuccessorsAsTheStandaloneHeadsetAndPicksItsModels) {
    struct Case {
        int32_t code;
        int32_t type;
        const char* name;
        const char* rightModel;
    } cases[] = {
        {8, 8, "Oculus_Quest", "OculusTouchForQuestAndRiftSRightModel"},
        {9, 8, "Oculus_Quest", "RightQuest2Touch"},
        {4101, 8, "Oculus_Quest", "RightQuest2Touch"},
        {7, 7, "Oculus_Go", "OculusGoControllerModel"},
        {4098, 4098, "Rift_CV1", "OculusGoControllerModel"},
        {0, 0, "None", "OculusGoControllerModel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        platform::Device caseDevice;
        platform::DeviceScope caseScope(&caseDevice);
        platform::HeadsetRuntime::Of(caseDevice).MutableIdentity().headsetType = c.code;
        testing::TestRig caseRig;
        // Capture must begin before the build, since Start logs the headset name only once.
        platform::testing::LogCapture log;
        caseRig.Build(caseDevice);
        caseDevice.StepFrames(1);
        EXPECT_EQ(PlatformController::HeadsetType(), c.type);
        EXPECT_TRUE(log.Contains(c.name));
        // Stops here on a missing model, as the next line dereferences it.
        ASSERT_NE(caseRig.headset->_RightHandControllerModel.Get(), nullptr);
        EXPECT_EQ(caseRig.headset->_RightHandControllerModel->Name(), c.rightModel);
    }
}

// The editor flag is raised only after the build, so setup runs as on a device and only the answer
// of HeadsetType changes, from 8 to the forced 7.
TEST_F(PlatformControllerTest, ForcedHeadset_CountsOnlyInTheEditor) {
    Build(8);
    rig.headset->_UseForcedHeadset = true;
    rig.headset->_ForcedHeadset = 7;
    EXPECT_EQ(PlatformController::HeadsetType(), 8);
    device.Application().isEditor = true;
    EXPECT_EQ(PlatformController::HeadsetType(), 7);
}

TEST_F(PlatformControllerTest, LeftHandedUser_StartsOnTheLeftController) {
    Runtime().SetDominantHand(Handedness::Left);
    Build(8);
    EXPECT_EQ(rig.LaserParent(), "OculusTouchForQuestAndRiftSLeftModel");
    EXPECT_EQ(rig.headset->m_CurrentTouchController, ControllerKind::LeftTouch);
    // The rays start at the laser, not at the left anchor that setup assigned first.
    EXPECT_EQ(RaycastHelper::singleton()->rayTransform.Get(), rig.laser->entity());
    EXPECT_TRUE(rig.headset->_MotionControllersActive);
}

TEST_F(PlatformControllerTest, NoActiveController_HidesTheLaserAndTheModels) {
    Build(8);
    // The press is needed because Update hides the laser when the active kind first changes from
    // None; the trigger brings it back in the same frame.
    Runtime().Press(ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 1);
    Frame();
    // Checks that both are visible first, so the later expectations show a real change.
    ASSERT_TRUE(rig.LaserShown());
    ASSERT_TRUE(rig.headset->_RightHandControllerModel->ActiveSelf());
    Runtime().SetActiveController(ControllerKind::None);
    Frame();
    EXPECT_FALSE(rig.LaserShown());
    EXPECT_FALSE(rig.headset->_RightHandControllerModel->ActiveSelf());
    EXPECT_FALSE(rig.headset->_LeftHandControllerModel->ActiveSelf());
}

TEST_F(PlatformControllerTest, Hands_APinchTakesTheLaserBothPinchingChangeNothingAGestureHidesIt) {
    Build(8);
    Runtime().SetConnectedControllers(ControllerKind::BothHands);
    Runtime().SetActiveController(ControllerKind::BothHands);
    // 0.9 passes the 0.8 pinch limit and 0.0 does not, so only the left hand can take the laser.
    TrackHand(Handedness::Left, 0.9f);
    TrackHand(Handedness::Right, 0.0f);
    Frame();
    ASSERT_EQ(rig.headset->m_ActiveHand, Handedness::Left);
    EXPECT_EQ(rig.LaserParent(), "LeftHandAnchor");
    EXPECT_TRUE(rig.LaserShown());
    EXPECT_TRUE(rig.headset->_HandsActive);
    EXPECT_FALSE(rig.headset->_RightHandControllerModel->ActiveSelf());

    // HandRule returns early when both hands pinch, so the left hand keeps the laser.
    TrackHand(Handedness::Right, 0.9f);  // both pinch
    Frame();
    EXPECT_EQ(rig.headset->m_ActiveHand, Handedness::Left);

    // The right pinch is still 0.9 from the step before, so it is now the only one and takes over.
    TrackHand(Handedness::Left, 0.0f);  // now only the right one
    Frame();
    EXPECT_EQ(rig.headset->m_ActiveHand, Handedness::Right);
    EXPECT_TRUE(rig.LaserShown());

    // The gesture is on the left hand while the right one holds the laser: either hand's gesture
    // hides it, and the active hand does not change.
    Runtime().SetSystemGesture(Handedness::Left, true);
    Frame();
    EXPECT_FALSE(rig.LaserShown());
    EXPECT_EQ(rig.headset->m_ActiveHand, Handedness::Right);
}

TEST_F(PlatformControllerTest, InputFocus_HidesTheModelsUntilItReturnsWhenThePlayerWantsThem) {
    // A player whose answer can be changed during the test; the controller asks it again each time
    // focus returns.
    struct HidingPlayer : VrPlayerUiView {
        bool show = true;
        bool ShouldShowControllers() const override { return show; }
    };
    auto player = std::make_shared<HidingPlayer>();
    Seam<VrPlayerUiView>::Set(player);
    Build(8);
    ASSERT_TRUE(rig.headset->_RightHandControllerModel->ActiveSelf());
    Runtime().SetInputFocus(false);
    Frame();
    EXPECT_FALSE(rig.headset->_RightHandControllerModel->ActiveSelf());
    // Focus comes back while the player refuses controllers, so the models stay hidden. No trigger
    // is pressed, so Update does not show them either.
    player->show = false;
    Runtime().SetInputFocus(true);
    Frame();
    EXPECT_FALSE(rig.headset->_RightHandControllerModel->ActiveSelf());
    // A second loss and return, now with the player agreeing, shows that the refusal was not
    // remembered.
    Runtime().SetInputFocus(false);
    Frame();
    player->show = true;
    Runtime().SetInputFocus(true);
    Frame();
    EXPECT_TRUE(rig.headset->_RightHandControllerModel->ActiveSelf());
}

TEST_F(PlatformControllerTest, Reticle_TakesThePointerFromTheCameraAndBackToTheLaser) {
    Build(8);
    // Called directly with no frame in between, so Update cannot switch the pointer back before
    // the checks.
    rig.headset->ActivateReticle();
    EXPECT_FALSE(rig.LaserShown());
    EXPECT_TRUE(rig.reticle->entity()->ActiveSelf());
    EXPECT_EQ(rig.reticle->raycastMode, platform::pointerkit::RaycastMode::Camera);
    EXPECT_EQ(RaycastHelper::singleton()->rayTransform.Get(), rig.headset->_CenterEyeAnchor.Get());
    EXPECT_FALSE(rig.headset->_MotionControllersActive);

    rig.headset->SetActiveController(ControllerSide::Right);
    // Checks the whole hierarchy, because the laser's own flag would be true even under an anchor
    // that is still hidden.
    EXPECT_TRUE(rig.laser->entity()->ActiveInHierarchy()) << "the hand anchors are shown again";
    EXPECT_FALSE(rig.reticle->entity()->ActiveSelf());

    rig.headset->ActivateMouse();
    EXPECT_TRUE(*RaycastHelper::UseMouse);
    // The laser gets mouse mode too, although the reticle is the pointer in use.
    EXPECT_EQ(rig.laser->raycastMode, platform::pointerkit::RaycastMode::Mouse);
}

// Code 4101 reports as type 8 and turns the labels off, while 7 and 4098 keep them. The panels
// stay in place only for 7.
TEST_F(PlatformControllerTest, Companions_InstructionsOffOnTheSuccessorPanelsMovedOnRift) {
    struct Case {
        int32_t code;
        bool labelsShown;
        bool panelsMoved;
    } cases[] = {{4101, false, true}, {7, true, false}, {4098, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        platform::Device caseDevice;
        platform::DeviceScope caseScope(&caseDevice);
        platform::HeadsetRuntime::Of(caseDevice).MutableIdentity().headsetType = c.code;
        testing::TestRig caseRig;
        caseRig.Build(caseDevice);

        platform::Entity* labels = platform::Entity::Create("Labels");
        platform::Entity* canvas = platform::Entity::Create("Canvas", labels);
        auto* instructions = labels->AddComponent<ControllerInstructions>();
        // Assigning the canvas group after adding the component is early enough, as it is first
        // read in Start, during the frame below.
        instructions->m_CanvasGroup = canvas->AddComponent<platform::ui::CanvasGroup>();

        // Waking is held back so that the mover has its target and panels when it wakes.
        caseDevice.SuspendWake();
        platform::Entity* target = platform::Entity::Create("Target");
        platform::Entity* panel = platform::Entity::Create("Panel");
        panel->SetPosition({3, 0, 0});
        auto* mover = platform::Entity::Create("Mover")->AddComponent<PlatformUiController>();
        mover->m_ControllerPanelTarget = target;
        mover->m_ControllerAttachedPanels = {platform::Ref<platform::Entity>(panel)};
        caseDevice.ResumeWake();
        caseDevice.StepFrames(1);

        EXPECT_EQ(canvas->ActiveSelf(), c.labelsShown);
        EXPECT_EQ(panel->Parent() == target, c.panelsMoved);
    }
}

TEST_F(PlatformControllerTest, ControllerInstructions_SetTheLabelTextsOnEveryInstance) {
    ControllerInstructions::SetUiOpenText();  // an empty list does nothing
    Build(7);
    platform::Entity* labels = platform::Entity::Create("Labels");
    auto* instructions = labels->AddComponent<ControllerInstructions>();
    // Only the back label is assigned; the other two stay empty, and SetText skips them.
    instructions->m_BackText = platform::Entity::Create("Back", labels)->AddComponent<platform::ui::Text>();
    // Start runs in this frame and registers the instance; before that the static setters would
    // not reach it.
    Frame();
    ControllerInstructions::SetUiOpenText();
    EXPECT_EQ(instructions->m_BackText->GetText(), "Open Interface");
    ControllerInstructions::SetUiClosedText();
    EXPECT_EQ(instructions->m_BackText->GetText(), "Close Interface");
}

// Needs no rig, since the highlighter works on its materials alone.
TEST_F(PlatformControllerTest, ControllerHighlighter_LightsTheQuickMenuButtonsOfEachController) {
    auto* highlighter = platform::Entity::Create("Highlighter")->AddComponent<ControllerHighlighter>();
    highlighter->questControllerMaterial = std::make_shared<platform::Material>();
    highlighter->goControllerMaterial = std::make_shared<platform::Material>();
    highlighter->quest2LeftControllerMaterial = std::make_shared<platform::Material>();
    highlighter->quest2RightControllerMaterial = std::make_shared<platform::Material>();
    highlighter->HighlightQuickMenuButtons();
    EXPECT_EQ(highlighter->questControllerMaterial->GetFloat("_HighlightB"), 1);
    EXPECT_EQ(highlighter->goControllerMaterial->GetFloat("_HighlightBack"), 1);
    EXPECT_EQ(highlighter->quest2LeftControllerMaterial->GetFloat("_HighlightSystemButton"), 1);
    // The left controller's material must not light B, which belongs to the right one.
    EXPECT_EQ(highlighter->quest2LeftControllerMaterial->GetFloat("_HighlightB"), 0);
    EXPECT_EQ(highlighter->quest2RightControllerMaterial->GetFloat("_HighlightB"), 1);
    // One call clears what was lit on each kind of material, whichever method lit it.
    highlighter->ResetAllHighlights();
    EXPECT_EQ(highlighter->questControllerMaterial->GetFloat("_HighlightB"), 0);
    EXPECT_EQ(highlighter->goControllerMaterial->GetFloat("_HighlightBack"), 0);
}

}  // namespace
}  // namespace tessel
