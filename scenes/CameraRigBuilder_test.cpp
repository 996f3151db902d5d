/*
 * Drives a camera rig on a simulated device and checks what the user would notice: trigger flags,
 * the hand that holds the laser, clicks and drags on a world-space button, and the black of the
 * two faders. The fixture builds the event system and the rig, hangs a panel where both
 * controllers aim and waits for the sphere fader to clear. The tests change the headset's state
 * (aim, trigger, mounting) and then run frames, because the rig takes up a change as frames run.
 * Probes on the panel and its button count the events that arrive, while the fader tests read the
 * fade or a captured picture.
 */
#include "scenes/CameraRigBuilder.h"

#include <gtest/gtest.h>

#include "app/fades/SphereFader.h"
#include "app/fades/ViewFader.h"
#include "app/input/RaycastHelper.h"
#include "app/input/UserInputController.h"
#include "app/rig/PlatformController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/EventHandlers.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/pointerkit/KitPointer.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tessel::scenes {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;
using platform::Entity;
using platform::events::PointerEventData;

// Counts what a pointer does to its object.
class PointerProbe : public platform::Behaviour,
                     public platform::events::PointerDownHandler,
                     public platform::events::PointerClickHandler {
public:
    int downs = 0;
    int clicks = 0;
    // Taken from the latest click event: 1 for a lone click, 2 for the second of a quick pair.
    // `clicks` goes up by one per event, so a double press adds 2 to it.
    int lastClickCount = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerClick(PointerEventData& data) override {
        ++clicks;
        lastClickCount = data.clickCount;
    }
};

// Sits on the panel, the button's parent, so a drag that starts on the button is counted here
// while the button's own probe counts presses and clicks.
class DragProbe : public platform::Behaviour,
                  public platform::events::BeginDragHandler,
                  public platform::events::DragHandler {
public:
    int begins = 0;
    int drags = 0;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData&) override { ++drags; }
};

// The rig and the pointer event system as the home scene has them, and a world-space panel 2 m in
// front of the user with one button.
class CameraRigTest : public ::testing::Test {
protected:
    static constexpr glm::vec3 kButton{0, 1.2f, 2.3f};

    CameraRigTest() : scope(&device) {
        BuildPointerEventSystem();
        rig = BuildCameraRig();
        headset = rig->GetComponent<PlatformController>();
        laser = headset->_Laser.Get();

        panel = Entity::Create("Panel");
        panel->SetPosition(kButton);
        // One unit becomes 1 cm, so the 100-unit button is 1 m square and reaches 0.5 m to each
        // side of the aim point.
        panel->SetLocalScale(glm::vec3(0.01f));
        panel->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({400, 300});
        panel->AddComponent<platform::ui::Canvas>();
        panel->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
        dragProbe = panel->AddComponent<DragProbe>();
        Entity* button = Entity::Create("Button", panel);
        button->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({100, 100});
        button->AddComponent<platform::ui::Image>();
        probe = button->AddComponent<PointerProbe>();

        // Both hands aim at the button from the start, so a test can change hands with a trigger
        // press alone.
        Runtime().Aim(ControllerKind::RightTouch, kButton);
        Runtime().Aim(ControllerKind::LeftTouch, kButton);
        device.Advance(1.2);  // the sphere fader clears
    }

    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Of(device); }
    void Frame() { device.StepFrames(1); }
    // The trigger stays held after this returns; the one frame run here is the frame in which the
    // press is seen.
    void Press(ControllerKind controller) {
        Runtime().Press(controller, ControllerButton::IndexTrigger);
        Frame();
    }
    void Release(ControllerKind controller) {
        Runtime().Release(controller, ControllerButton::IndexTrigger);
        Frame();
    }
    void Click(ControllerKind controller = ControllerKind::RightTouch) {
        Press(controller);
        Release(controller);
    }

    // Must stay declared before `scope`, which takes its address; members are destroyed in reverse
    // order, so the scope closes while the device still exists.
    platform::Device device;
    platform::DeviceScope scope;
    Entity* rig = nullptr;
    PlatformController* headset = nullptr;
    platform::pointerkit::LaserPointer* laser = nullptr;
    Entity* panel = nullptr;
    PointerProbe* probe = nullptr;
    DragProbe* dragProbe = nullptr;
};

TEST_F(CameraRigTest, TriggerPress_GivesExactlyOneDownAndOneUpFrame) {
    int downs = 0, ups = 0, held = 0;
    Runtime().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
    for (int i = 0; i < 4; ++i) {
        Frame();
        // The flags are summed over the frames, so one that stuck for a second frame would give 2
        // and one that was missed would give 0.
        downs += *UserInputController::ButtonOneDown;
        ups += *UserInputController::ButtonOneUp;
        held += *UserInputController::ButtonOneHeld;
        EXPECT_EQ(*UserInputController::ButtonOneClick, *UserInputController::ButtonOneDown);
    }
    Runtime().Release(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
    for (int i = 0; i < 4; ++i) {
        Frame();
        downs += *UserInputController::ButtonOneDown;
        ups += *UserInputController::ButtonOneUp;
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(held, 4);
}

TEST_F(CameraRigTest, OtherControllersTrigger_MovesTheLaserInTheSameFrame) {
    Click(ControllerKind::RightTouch);
    ASSERT_TRUE(laser->entity()->ActiveInHierarchy());
    EXPECT_EQ(laser->entity()->Parent()->Name(), "OculusTouchForQuestAndRiftSRightModel");
    EXPECT_EQ(probe->clicks, 1);

    // Only a press, with no release yet, so the checks below see the state after a single frame of
    // the left trigger.
    Press(ControllerKind::LeftTouch);
    EXPECT_EQ(laser->entity()->Parent()->Name(), "OculusTouchForQuestAndRiftSLeftModel");
    EXPECT_EQ(headset->m_CurrentTouchController, ControllerKind::LeftTouch);
    EXPECT_EQ(probe->downs, 2);  // the press that moved the laser already reached the button
    Release(ControllerKind::LeftTouch);
    EXPECT_EQ(probe->clicks, 2);
}

TEST_F(CameraRigTest, ClickOnAWorldSpaceButton_CountsOnceAndADoublePressCountsTwo) {
    platform::testing::LogCapture log;
    Click();
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(probe->lastClickCount, 1);
    EXPECT_TRUE(log.Contains("Pointer enter Button"));
    EXPECT_TRUE(log.Contains("Pointer click Button"));

    // The pause parts the first click from the pair that follows, so the pair is counted afresh:
    // three clicks in all, but a last count of 2.
    device.Advance(1.0);
    Click();
    Click();  // within 0.3 s of the last one
    EXPECT_EQ(probe->clicks, 3);
    EXPECT_EQ(probe->lastClickCount, 2);
}

TEST_F(CameraRigTest, DragPastTheThreshold_SuppressesTheClick) {
    Press(ControllerKind::RightTouch);
    // The aim moves 8 cm a frame, up to 0.4 m, which is still on the button. The missing click is
    // therefore due to the drag and not to a release beside the button.
    for (int i = 1; i <= 5; ++i) {
        Runtime().Aim(ControllerKind::RightTouch, kButton + glm::vec3(0.08f * i, 0, 0));
        Frame();
    }
    Release(ControllerKind::RightTouch);
    EXPECT_EQ(dragProbe->begins, 1);
    EXPECT_GT(dragProbe->drags, 0);
    EXPECT_EQ(probe->clicks, 0);

    Runtime().Aim(ControllerKind::RightTouch, kButton);
    Frame();
    Click();  // a press that stays put still clicks
    EXPECT_EQ(probe->clicks, 1);
}

TEST_F(CameraRigTest, SphereFaderFadingOut_TakesThePointersHitsAwayUntilClear) {
    Click();
    ASSERT_EQ(probe->clicks, 1);
    auto* fader = rig->GetComponentInChildren<SphereFader>();
    ASSERT_NE(fader, nullptr);

    fader->FadeOut(nullptr, false, false);
    // The click below comes after 0.3 s of fading, and the count must stay at the 1 reached before
    // the fade.
    device.Advance(0.3);
    EXPECT_TRUE(SphereFader::IsFadedOrFading());
    Click();
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_FALSE(RaycastHelper::IsPointerOverUIObject());

    fader->FadeIn(nullptr, false);
    device.Advance(fader->m_Duration + 0.1);
    EXPECT_FALSE(SphereFader::IsFadedOrFading());
    // The flag is checked first and the click follows 0.4 s later, so the test does not demand
    // that the pointer's hits return in the very frame the fader clears.
    device.Advance(0.4);
    Click();
    EXPECT_EQ(probe->clicks, 2);
}

TEST_F(CameraRigTest, HeadsetRemoval_TurnsTheSphereBlackAndMountingFadesItIn) {
    auto* fader = rig->GetComponentInChildren<SphereFader>();
    Runtime().Unmount();
    Frame();
    EXPECT_FLOAT_EQ(fader->FadeAlpha(), 1.0f);
    Runtime().Mount();
    Frame();
    EXPECT_TRUE(SphereFader::IsFadedOrFading());
    device.Advance(fader->m_Duration + 0.1);
    EXPECT_FLOAT_EQ(fader->FadeAlpha(), 0.0f);
    EXPECT_FALSE(SphereFader::IsFadedOrFading());
}

// The middle of what the eye sees, from a real picture of the view.
float CentreBrightness() {
    auto picture = platform::ScreenCapture::CaptureScreenshotAsTexture();
    if (!picture) {
        // The failure has to be recorded here: a function that returns a value cannot use ASSERT,
        // and -1 by itself would satisfy the "darker than 0.02" checks.
        ADD_FAILURE() << "no picture";
        return -1;
    }
    const platform::Color c = picture->GetPixel(picture->Width() / 2, picture->Height() / 2);
    return (c.r + c.g + c.b) / 3;
}

TEST_F(CameraRigTest, PicturesShowTheBlackSphereAndTheViewDipFromInside) {
    const float clear = CentreBrightness();
    // Without a bright view to start from, the dark checks below would prove nothing, so the test
    // stops here if the view is dark.
    ASSERT_GT(clear, 0.1f);  // the sky, or the panel in front

    Runtime().Unmount();
    Frame();
    EXPECT_LT(CentreBrightness(), 0.02f);  // the sphere around the eye is seen from inside
    Runtime().Mount();
    device.Advance(rig->GetComponentInChildren<SphereFader>()->m_Duration + 0.1);
    EXPECT_NEAR(CentreBrightness(), clear, 0.02f);

    // The view is sampled 0.3 s and 1.0 s after this call: dark at the first, back to the starting
    // brightness at the second.
    rig->GetComponentInChildren<ViewFader>()->ViewFadeInOut(0.2f, 0.5f, nullptr);
    device.Advance(0.3);
    EXPECT_LT(CentreBrightness(), 0.02f);  // the dip panel 5 cm in front of the eye shows
    device.Advance(0.7);
    EXPECT_NEAR(CentreBrightness(), clear, 0.02f);
}

}  // namespace
}  // namespace tessel::scenes
