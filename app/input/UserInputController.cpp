/*
 * Turns the input of the active controller into shared flags and axes each frame. Update first
 * clears what holds for one frame, then lets a single rule for the controller kind fill in buttons
 * and sticks, and finally derives snap turns and zoom from the result. That order matters: the
 * rules write over cleared values, and the steps after them read what the rules wrote. The flags
 * are static, so other code, such as the pointer's trigger rule, reads them without holding an
 * instance.
 */
#include "app/input/UserInputController.h"

#include <cmath>

#include "app/input/RaycastHelper.h"
#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

namespace {

using platform::Axis2D;
using platform::Button;
using platform::ControllerKind;
using platform::HeadsetRuntime;
using UIC = UserInputController;

HeadsetRuntime& Runtime() {
    return HeadsetRuntime::Current();
}

// References to the shared flags of one button, in the order down, held, up. The braces at the
// calls fill them by position, so the order there must match.
struct Flags {
    platform::PerDevice<bool>& down;
    platform::PerDevice<bool>& held;
    platform::PerDevice<bool>& up;
};

void ReadButton(const Flags& flags, Button button, ControllerKind controller = ControllerKind::Active) {
    const HeadsetRuntime& runtime = Runtime();
    flags.down = runtime.GetDown(button, controller);
    flags.held = runtime.Get(button, controller);
    flags.up = runtime.GetUp(button, controller);
}

void ReadMouse(const Flags& flags) {
    const HeadsetRuntime& runtime = Runtime();
    flags.down = runtime.GetMouseButtonDown(0);
    flags.held = runtime.GetMouseButton(0);
    flags.up = runtime.GetMouseButtonUp(0);
}

bool IsTouchController(ControllerKind kind) {
    return kind == ControllerKind::LeftTouch || kind == ControllerKind::RightTouch ||
           kind == ControllerKind::BothTouch;
}

bool IsHand(ControllerKind kind) {
    return kind == ControllerKind::LeftHand || kind == ControllerKind::RightHand ||
           kind == ControllerKind::BothHands;
}

}  // namespace

void UserInputController::ResetButtonOne() {
    ButtonTwoUp = false;
    ButtonTwoDown = false;
    ButtonTwoHeld = false;
}

void UserInputController::ResetButtonTwo() {
    ButtonOneUp = false;
    ButtonOneHeld = false;
    ButtonOneDown = false;
    ButtonOneClick = false;
}

void UserInputController::Awake() {
    ScrollMultiplier = m_ScrollMultiplier;
}

void UserInputController::Update() {
    ClearEdgeFlags();
    ZoomIn = false;
    ZoomOut = false;
    // The rules for hands, tracked remotes, touchpad and mouse do not write RotateAxis, so an old
    // stick value left here would keep StickSnapTurn turning.
    RotateAxis = glm::vec2(0);
    ControllerKind kind = Runtime().ActiveController();
    if (IsTouchController(kind)) {
        TouchRule();
    } else if (kind == ControllerKind::Gamepad) {
        GamepadRule();
    } else if (IsHand(kind)) {
        HandRule();
    } else if (kind == ControllerKind::LeftTrackedRemote || kind == ControllerKind::RightTrackedRemote) {
        TrackedRemoteRule();
    } else if (kind == ControllerKind::Touchpad) {
        TouchpadRule();
    } else {
        MouseRule();
    }
    if (GetDevice()->Application().isEditor) {
        EditorKeys();
    }
    if (PlatformController::HeadsetType() == 8) {
        StickSnapTurn();
    }
    float zoom = SecondaryThumbstick->y;
    // The comparison is strict, so a stick at exactly kZoomThreshold does not zoom. A zoom flag
    // already set by the tracked remote or touchpad rule stays set, as this step only adds.
    if (zoom > kZoomThreshold) {
        ZoomIn = true;
    } else if (zoom < -kZoomThreshold) {
        ZoomOut = true;
    }
}

// "Pressed this frame" and "released this frame" hold for one frame only, whichever rule ran before:
// otherwise an edge seen under one controller kind would stay set after the kind changes.
void UserInputController::ClearEdgeFlags() {
    for (Static<bool>* flag : {&ButtonOneDown, &ButtonOneUp, &ButtonOneClick, &ButtonTwoDown, &ButtonTwoUp,
                               &ButtonThreeDown, &ButtonThreeUp, &ButtonFourDown, &ButtonFourUp,
                               &BackButtonDown, &BackButtonUp, &TriggerDown, &TriggerUp}) {
        *flag = false;
    }
}

void UserInputController::TouchRule() {
    const HeadsetRuntime& runtime = Runtime();
    // The trigger flags come first because button one is built from them: pulling either index
    // trigger also counts as pressing button one.
    TriggerDown =
        runtime.GetDown(Button::PrimaryIndexTrigger) || runtime.GetDown(Button::SecondaryIndexTrigger);
    TriggerUp = runtime.GetUp(Button::PrimaryIndexTrigger) || runtime.GetUp(Button::SecondaryIndexTrigger);
    TriggerHeld = runtime.Get(Button::PrimaryIndexTrigger) || runtime.Get(Button::SecondaryIndexTrigger);
    ButtonOneDown = runtime.GetDown(Button::One) || *TriggerDown;
    ButtonOneUp = runtime.GetUp(Button::One) || *TriggerUp;
    ButtonOneHeld = runtime.Get(Button::One) || *TriggerHeld;
    ButtonOneClick = *ButtonOneDown;
    ReadButton({ButtonTwoDown, ButtonTwoHeld, ButtonTwoUp}, Button::Two);
    ReadButton({ButtonThreeDown, ButtonThreeHeld, ButtonThreeUp}, Button::Three);
    ReadButton({ButtonFourDown, ButtonFourHeld, ButtonFourUp}, Button::Four);
    if (runtime.ActiveController() == ControllerKind::BothTouch) {
        // With a pair, the left stick is primary and the right one secondary; each controller is
        // asked for its own primary stick. The rotation is their sum, so x values of 0.3 and 0.4
        // give 0.7, and opposite pushes cancel out.
        PrimaryThumbstick = runtime.Get(Axis2D::PrimaryThumbstick, ControllerKind::LeftTouch);
        SecondaryThumbstick = runtime.Get(Axis2D::PrimaryThumbstick, ControllerKind::RightTouch);
        RotateAxis = *PrimaryThumbstick + *SecondaryThumbstick;
    } else {
        PrimaryThumbstick = runtime.Get(Axis2D::PrimaryThumbstick);
        RotateAxis = *PrimaryThumbstick;
    }
    // Over an interface object the D-pad press does not turn the camera.
    if (runtime.GetDown(Button::DpadLeft) && !RaycastHelper::IsPointerOverUIObject()) {
        Turn(false);
    }
    if (runtime.GetDown(Button::DpadRight) && !RaycastHelper::IsPointerOverUIObject()) {
        Turn(true);
    }
}

void UserInputController::GamepadRule() {
    const HeadsetRuntime& runtime = Runtime();
    ReadButton({ButtonOneDown, ButtonOneHeld, ButtonOneUp}, Button::One, ControllerKind::Gamepad);
    ButtonOneClick = *ButtonOneDown;
    ReadButton({ButtonTwoDown, ButtonTwoHeld, ButtonTwoUp}, Button::Two, ControllerKind::Gamepad);
    ReadButton({BackButtonDown, BackButtonHeld, BackButtonUp}, Button::Back, ControllerKind::Gamepad);
    PrimaryThumbstick = runtime.Get(Axis2D::PrimaryThumbstick, ControllerKind::Gamepad);
    SecondaryThumbstick = runtime.Get(Axis2D::SecondaryThumbstick, ControllerKind::Gamepad);
    RotateAxis = *SecondaryThumbstick;
}

void UserInputController::HandRule() {
    // ClearEdgeFlags leaves the held flags alone, so the held state of buttons one and two is
    // dropped here. It happens before the early return, so that nothing stays held when there is
    // no active hand.
    ResetButtonOne();
    ResetButtonTwo();
    PlatformController* platformController = PlatformController::Instance();
    if (!platformController || !platformController->m_ActiveHand) {
        return;
    }
    const HeadsetRuntime& runtime = Runtime();
    platform::Handedness hand = *platformController->m_ActiveHand;
    bool pinching = runtime.IsPinching(hand, platform::HandFinger::Index);
    float strength = runtime.PinchStrength(hand, platform::HandFinger::Index);
    // _IsPinching carries the pinch from frame to frame: its start gives click and down, the
    // frames that follow give held, and its end gives up. The pointer pose and the system gesture
    // are checked only at the start, so losing the pose during a pinch does not end it.
    if (!_IsPinching) {
        bool gesture = runtime.IsSystemGestureInProgress(platform::Handedness::Left) ||
                       runtime.IsSystemGestureInProgress(platform::Handedness::Right);
        if (pinching && runtime.IsPointerPoseValid(hand) && strength > kPinchStrength && !gesture) {
            ButtonOneClick = true;
            ButtonOneDown = true;
            _IsPinching = true;
        }
    } else if (!pinching || strength <= kPinchStrength) {
        // A strength at or below kPinchStrength ends the pinch even while the runtime still
        // reports one.
        ButtonOneUp = true;
        _IsPinching = false;
    } else {
        ButtonOneHeld = true;
    }
}

void UserInputController::TrackedRemoteRule() {
    const HeadsetRuntime& runtime = Runtime();
    ButtonOneDown = runtime.GetDown(Button::One) || runtime.GetDown(Button::PrimaryIndexTrigger);
    ButtonOneUp = runtime.GetUp(Button::One) || runtime.GetUp(Button::PrimaryIndexTrigger);
    ButtonOneHeld = runtime.Get(Button::One) || runtime.Get(Button::PrimaryIndexTrigger);
    ButtonOneClick = *ButtonOneDown;
    ReadButton({BackButtonDown, BackButtonHeld, BackButtonUp}, Button::Back);
    bool hovered = Seam<ContentBrowserView>::Get().CarouselHovered();
    if (runtime.GetDown(Button::DpadLeft) && !hovered) {
        Turn(false);
    } else if (runtime.GetDown(Button::DpadRight) && !hovered) {
        Turn(true);
    }
    if (runtime.GetDown(Button::DpadDown)) {
        ZoomOut = true;
    }
    if (runtime.GetDown(Button::DpadUp)) {
        ZoomIn = true;
    }
}

void UserInputController::TouchpadRule() {
    const HeadsetRuntime& runtime = Runtime();
    ReadMouse({ButtonOneDown, ButtonOneHeld, ButtonOneUp});
    // Down, held and up follow the mouse button, but the click follows button One, so the two can
    // differ within a frame.
    ButtonOneClick = runtime.GetDown(Button::One);
    ReadButton({ButtonTwoDown, ButtonTwoHeld, ButtonTwoUp}, Button::Back);
    bool hovered = Seam<ContentBrowserView>::Get().CarouselHovered();
    bool left = runtime.GetDown(Button::DpadLeft);
    bool right = runtime.GetDown(Button::DpadRight);
    if (left && !hovered) {
        Turn(false);
    } else if (right && !hovered) {
        Turn(true);
    } else if (hovered) {
        // With the carousel hovered, left and right change meaning: right zooms in and left zooms
        // out.
        if (right) {
            ZoomIn = true;
        }
        if (left) {
            ZoomOut = true;
        }
    }
}

void UserInputController::MouseRule() {
    ReadMouse({ButtonOneDown, ButtonOneHeld, ButtonOneUp});
    ButtonOneClick = Runtime().GetMouseButtonDown(0);
}

void UserInputController::EditorKeys() {
    const HeadsetRuntime& runtime = Runtime();
    if (runtime.GetKeyDown(platform::KeyCode::LeftArrow)) {
        Turn(false);
    }
    if (runtime.GetKeyDown(platform::KeyCode::RightArrow)) {
        Turn(true);
    }
    // This runs after the controller's rule, so in the editor the Escape key decides
    // BackButtonDown whatever that rule read.
    BackButtonDown = runtime.GetKeyDown(platform::KeyCode::Escape);
}

void UserInputController::StickSnapTurn() {
    glm::vec2 axis = *RotateAxis;
    float a = std::abs(axis.x);
    bool horizontal = a > std::abs(axis.y);
    // A sideways push turns at once and then once a second, until the stick returns to the dead
    // zone or tips at least as far up or down. _Rotating keeps a held stick from starting a second
    // timer.
    if (a > kStickDeadZone && !_Rotating && horizontal) {
        _Rotating = true;
        DoRotate();
        InvokeRepeating("DoRotate", 1.0f, 1.0f, [this] { DoRotate(); });
    } else if (_Rotating && (a < kStickDeadZone || !horizontal)) {
        _Rotating = false;
        // The name has to match the one given to InvokeRepeating, or the turns would go on.
        CancelInvoke("DoRotate");
    }
}

// Reads the axis afresh on each call, so a repeat follows the stick's current direction: a stick
// flipped from right to left within one frame turns left at the next repeat, on the same timer.
void UserInputController::DoRotate() {
    glm::vec2 axis = *RotateAxis;
    bool horizontal = std::abs(axis.x) > std::abs(axis.y);
    if (axis.x < -kStickDeadZone && horizontal) {
        Turn(false);
    } else if (axis.x > kStickDeadZone && horizontal) {
        Turn(true);
    }
}

void UserInputController::Turn(bool right) {
    // Without a camera controller the turn is dropped, not kept for later.
    if (CameraController* camera = CameraController::Instance()) {
        right ? camera->TurnRight() : camera->TurnLeft();
    }
}

}  // namespace tessel
