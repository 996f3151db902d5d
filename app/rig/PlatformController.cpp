/*
 * Chooses what drives the pointer: a laser on a controller or hand, a gaze reticle, or the mouse.
 * Awake finds the anchors, then SetUpForHeadset picks the models and a first pointer. After that,
 * Update reads the runtime's active kind each frame and passes it to the rule for the headset
 * type, which calls SetActiveController, SetActiveHand or ActivateReticle. Those methods switch
 * the laser, reticle, models, ray source, input module and mouse flag together, so a change to one
 * usually needs a matching change in the others.
 */
#include "app/rig/PlatformController.h"

#include "app/input/PointerRules.h"
#include "app/input/RaycastHelper.h"
#include "app/rig/ReticleVisibilityController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/pointerkit/KitInputModule.h"
#include "platform/pointerkit/KitPointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace tessel {

namespace {

using platform::ControllerKind;
using platform::Handedness;
using platform::HeadsetRuntime;
using platform::pointerkit::RaycastMode;

// Lowest index pinch strength that lets a hand take the laser: 0.9 does, 0.7 does not.
constexpr float kPinchStrength = 0.8f;

// The VR video player exists only while a VR video plays; without it the controllers show.
bool VrPlayerWantsControllers() {
    const VrPlayerUiView* player = Seam<VrPlayerUiView>::Find();
    return !player || player->ShouldShowControllers();
}

bool IsTouchKind(ControllerKind kind) {
    return kind == ControllerKind::LeftTouch || kind == ControllerKind::RightTouch ||
           kind == ControllerKind::BothTouch;
}

bool IsHandKind(ControllerKind kind) {
    return kind == ControllerKind::LeftHand || kind == ControllerKind::RightHand ||
           kind == ControllerKind::BothHands;
}

// Searches depth first in child order and returns the first match, without testing the root's own
// name. A null root gives null, so a FindChild result can be passed straight in.
platform::Entity* FindDescendant(platform::Entity* root, const std::string& name) {
    if (!root) {
        return nullptr;
    }
    for (platform::Entity* child : root->Children()) {
        if (child->Name() == name) {
            return child;
        }
        if (platform::Entity* found = FindDescendant(child, name)) {
            return found;
        }
    }
    return nullptr;
}

HeadsetRuntime& Headset() {
    return HeadsetRuntime::Current();
}

bool PinchesHard(const HeadsetRuntime& runtime, Handedness hand) {
    return runtime.IsHandTracked(hand) && runtime.IsPinching(hand, platform::HandFinger::Index) &&
           runtime.PinchStrength(hand, platform::HandFinger::Index) >= kPinchStrength;
}

void SetShown(platform::Entity* entity, bool shown) {
    if (entity) {
        entity->SetActive(shown);
    }
}

}  // namespace

int32_t PlatformController::HeadsetType() {
    platform::Device* device = platform::Device::Current();
    if (device && device->Application().isEditor) {
        // A forced type is returned as it stands, without the mapping below, and needs a live
        // controller instance.
        if (PlatformController* controller = Instance(); controller && controller->_UseForcedHeadset) {
            return controller->_ForcedHeadset;
        }
    }
    int32_t code = Headset().HeadsetType();
    return code == 9 || code == 4101 ? 8 : code;
}

bool PlatformController::IsTouch() {
    // m_ActiveController keeps the last kind while the runtime reports None, so this stays true
    // when a touch controller merely drops out. Without an instance the runtime is asked directly.
    PlatformController* controller = Instance();
    return IsTouchKind(controller ? controller->m_ActiveController : Headset().ActiveController());
}

bool PlatformController::IsHands() {
    PlatformController* controller = Instance();
    return IsHandKind(controller ? controller->m_ActiveController : Headset().ActiveController());
}

ControllerKind PlatformController::GetCurrentTouchController() {
    PlatformController* controller = Instance();
    return controller ? controller->m_CurrentTouchController : ControllerKind::RightTouch;
}

bool PlatformController::IsRuntimeHandActive() {
    // Reads the runtime rather than m_ActiveController, so it can differ from IsHands until the
    // next Update.
    return IsHandKind(Headset().ActiveController());
}

void PlatformController::Awake() {
    PointerRules::Install();
    _CameraRig = entity();
    // The anchors must be found before SetUpForHeadset, which uses them as ray source and laser
    // parent.
    _CenterEyeAnchor = entity()->FindChild("TrackingSpace/CenterEyeAnchor");
    _RightHandAnchor = entity()->FindChild("TrackingSpace/RightHandAnchor");
    _LeftHandAnchor = entity()->FindChild("TrackingSpace/LeftHandAnchor");
    // An event camera that is already assigned is kept; only an empty one is filled from the
    // centre eye.
    if (auto* reticle = _Reticle.Get(); reticle && !reticle->eventCamera && _CenterEyeAnchor) {
        reticle->eventCamera = _CenterEyeAnchor->GetComponent<platform::Camera>();
    }
    if (auto* laser = _Laser.Get(); laser && !laser->eventCamera && _CenterEyeAnchor) {
        laser->eventCamera = _CenterEyeAnchor->GetComponent<platform::Camera>();
    }
    // Start hidden; SetUpForHeadset shows the laser again if it activates a controller. With no
    // tracked remote connected it stays hidden.
    ShowLaser(false);
    SetUpForHeadset();
    Headset().OnInputFocusLost.Add(this, &PlatformController::OnInputFocusLost);
    Headset().OnInputFocusAcquired.Add(this, &PlatformController::OnInputFocusAcquired);
}

void PlatformController::SetUpForHeadset() {
    // Uses the raw code, because HeadsetType reports 9 and 4101 as 8 and the two groups have
    // different models.
    int32_t code = Headset().HeadsetType();
    if (code == 8) {
        SetUpStandalone("OculusTouchForQuestAndRiftSLeftModel", "OculusTouchForQuestAndRiftSRightModel");
    } else if (code == 9 || code == 4101) {
        SetUpStandalone("LeftQuest2Touch", "RightQuest2Touch");
    } else {
        SetUpPointerController();
    }
    // Comes last because the mouse setup must override any pointer chosen above.
    if (GetDevice()->Application().isEditor && HeadsetType() == 0) {
        ActivateMouse();
    }
}

void PlatformController::Start() {
    platform::Log::Info(HeadsetRuntime::HeadsetTypeName(HeadsetType()));
}

void PlatformController::OnDestroy() {
    Headset().OnInputFocusLost.Remove(this, &PlatformController::OnInputFocusLost);
    Headset().OnInputFocusAcquired.Remove(this, &PlatformController::OnInputFocusAcquired);
}

void PlatformController::SetUpStandalone(const char* leftModel, const char* rightModel) {
    _LeftHandControllerModel =
        FindDescendant(entity()->FindChild("TrackingSpace/LeftHandAnchor/LeftControllerAnchor"), leftModel);
    _RightHandControllerModel = FindDescendant(
        entity()->FindChild("TrackingSpace/RightHandAnchor/RightControllerAnchor"), rightModel);
    // The anchor serves as ray source only if there is no laser, since SetActiveController
    // replaces it with the laser's entity.
    if (Headset().DominantHand() == Handedness::Left) {
        SetRaySource(_LeftHandAnchor.Get());
        SetActiveController(ControllerSide::Left);
    } else {
        SetRaySource(_RightHandAnchor.Get());
        SetActiveController(ControllerSide::Right);
    }
}

void PlatformController::SetUpPointerController() {
    const char* model = "OculusGoControllerModel";
    _LeftHandControllerModel =
        FindDescendant(entity()->FindChild("TrackingSpace/LeftHandAnchor/LeftControllerAnchor"), model);
    _RightHandControllerModel =
        FindDescendant(entity()->FindChild("TrackingSpace/RightHandAnchor/RightControllerAnchor"), model);
    // Right is tested first, so it wins when both remotes are connected. With neither, no pointer
    // is chosen here.
    if (Headset().IsControllerConnected(ControllerKind::RightTrackedRemote)) {
        SetActiveController(ControllerSide::Right);
    } else if (Headset().IsControllerConnected(ControllerKind::LeftTrackedRemote)) {
        SetActiveController(ControllerSide::Left);
    }
}

void PlatformController::Update() {
    HeadsetRuntime& runtime = Headset();
    ControllerKind kind = runtime.ActiveController();
    // m_ActiveController is left alone here, so the last kind survives the gap.
    if (kind == ControllerKind::None) {
        ShowLaser(false);
        ShowModels(false);
    } else {
        // A change of kind hides the laser until a rule shows it again. For touch controllers that
        // takes a trigger press, so the laser is dark from the first frame with a touch kind until
        // then.
        if (kind != m_ActiveController) {
            ShowLaser(false);
            m_ActiveController = kind;
        }
        // Types other than 8 and 7, such as 4098, have no per-frame rule and keep the pointer they
        // were given.
        int32_t type = HeadsetType();
        if (type == 8) {
            StandaloneRule(kind);
        } else if (type == 7) {
            PointerControllerRule(kind);
        }
    }
    // Runs after the rules so that it overrides models they have just shown. A right anchor
    // exactly at its parent's origin hides both models, the left one included.
    if (platform::Entity* right = _RightHandAnchor.Get(); right && right->LocalPosition() == glm::vec3(0)) {
        ShowModels(false);
    }
}

void PlatformController::StandaloneRule(ControllerKind kind) {
    HeadsetRuntime& runtime = Headset();
    if (IsTouchKind(kind)) {
        _HandsActive = false;
        // Only the frame of the press counts, and the side that pressed takes the laser. If both
        // triggers go down in one frame, left wins.
        if (runtime.GetDown(platform::Button::PrimaryIndexTrigger, ControllerKind::LeftTouch)) {
            SetActiveController(ControllerSide::Left);
        } else if (runtime.GetDown(platform::Button::PrimaryIndexTrigger, ControllerKind::RightTouch)) {
            SetActiveController(ControllerSide::Right);
        }
        // Comes after the trigger check, so a press cannot leave the laser showing for a
        // disconnected kind.
        if (!runtime.IsControllerConnected(kind)) {
            ShowLaser(false);
        }
    } else if (IsHandKind(kind)) {
        ShowModels(false);
        _HandsActive = true;
        HandRule();
    }
}

// Runs every frame, so the laser or reticle comes back by itself after a gap with no active
// controller.
void PlatformController::PointerControllerRule(ControllerKind kind) {
    if (kind == ControllerKind::Gamepad || kind == ControllerKind::Touchpad) {
        ActivateReticle();
    } else if (kind == ControllerKind::LeftTrackedRemote) {
        SetActiveController(ControllerSide::Left);
    } else if (kind == ControllerKind::RightTrackedRemote) {
        SetActiveController(ControllerSide::Right);
    }
}

void PlatformController::HandRule() {
    HeadsetRuntime& runtime = Headset();
    // A system gesture by either hand hides the laser, even when the other hand holds it. The
    // active hand is kept for when the gesture ends.
    if (runtime.IsSystemGestureInProgress(Handedness::Left) ||
        runtime.IsSystemGestureInProgress(Handedness::Right)) {
        ShowLaser(false);
        return;
    }
    bool left = PinchesHard(runtime, Handedness::Left);
    bool right = PinchesHard(runtime, Handedness::Right);
    // With both hands pinching there is no clear owner, so the hand and the laser's visibility
    // stay as they were.
    if (left && right) {
        return;
    }
    // Only a change of hand does the full switch. An empty m_ActiveHand differs from both sides,
    // so the first hard pinch always takes the laser. Releasing the pinch does not give it up.
    if (m_ActiveHand != Handedness::Left && left) {
        SetActiveHand(Handedness::Left);
    } else if (m_ActiveHand != Handedness::Right && right) {
        SetActiveHand(Handedness::Right);
    }
    // SetActiveHand leaves the laser hidden; this decides in the same frame whether it shows.
    // Losing tracking, high confidence or a valid pose hides it without changing the active hand.
    bool usable = m_ActiveHand && runtime.IsHandTracked(*m_ActiveHand) &&
                  runtime.HandConfidence(*m_ActiveHand) == platform::TrackingConfidence::High &&
                  runtime.IsPointerPoseValid(*m_ActiveHand);
    ShowLaser(usable);
}

// Gives the pointer to one controller. Only Right is tested for, so None is handled like Left.
void PlatformController::SetActiveController(ControllerSide side) {
    // HandRule switches only when the hand differs from m_ActiveHand, so clearing it lets the same
    // hand take the laser back later with a pinch.
    m_ActiveHand.reset();
    UseMouse(false);
    _MotionControllersActive = true;
    if (!ModelsShown() && VrPlayerWantsControllers()) {
        ShowModels(true);
    }
    // The reticle hides the hand anchors; the laser and the models sit below them.
    SetShown(_LeftHandAnchor.Get(), true);
    SetShown(_RightHandAnchor.Get(), true);
    ShowLaser(true);
    ShowReticle(false);
    auto* laser = _Laser.Get();
    UsePointer(laser);
    if (!laser) {
        return;
    }
    SetRaySource(laser->entity());
    bool right = side == ControllerSide::Right;
    platform::Entity* model = right ? _RightHandControllerModel.Get() : _LeftHandControllerModel.Get();
    // Falls back to the controller anchor when the model for this headset was not found.
    if (!model) {
        model = entity()->FindChild(right ? "TrackingSpace/RightHandAnchor/RightControllerAnchor"
                                          : "TrackingSpace/LeftHandAnchor/LeftControllerAnchor");
    }
    if (model) {
        // As a child of the model, the laser is also hidden whenever that model is.
        laser->entity()->SetParent(model, false);
    }
    // The touch side and the laser offsets apply to type 8 only; other types leave
    // m_CurrentTouchController unchanged.
    if (HeadsetType() == 8) {
        m_CurrentTouchController = right ? ControllerKind::RightTouch : ControllerKind::LeftTouch;
        laser->entity()->SetLocalPosition(right ? m_QuestRightLaserPos : m_QuestLeftLaserPos);
    }
    // ActivateMouse may have left the laser in mouse mode, so the mode is set on each switch. glm
    // takes w first, which makes the quaternion below the identity.
    laser->raycastMode = RaycastMode::Direct;
    laser->entity()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (_Debug) {
        platform::Log::Info(std::string("Active Controller : ") + (right ? "Right" : "Left"));
    }
}

void PlatformController::SetActiveHand(Handedness hand) {
    m_ActiveHand = hand;
    UseMouse(false);
    ShowReticle(false);
    ShowLaser(false);
    auto* laser = _Laser.Get();
    UsePointer(laser);
    if (laser) {
        SetRaySource(laser->entity());
    }
    ReticleVisibilityController::HideOneFrame = true;
    platform::Entity* anchor = hand == Handedness::Left ? _LeftHandAnchor.Get() : _RightHandAnchor.Get();
    // The laser has to move from the controller model to the hand anchor, because the models are
    // hidden below and would take it with them.
    if (laser && anchor) {
        laser->entity()->SetParent(anchor, false);
        laser->entity()->SetLocalPosition(glm::vec3(0));
        laser->entity()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (laser) {
        laser->raycastMode = RaycastMode::Direct;
    }
    _MotionControllersActive = false;
    ShowModels(false);
}

void PlatformController::ActivateReticle() {
    m_ActiveHand.reset();
    UseMouse(false);
    ShowLaser(false);
    ShowReticle(true);
    auto* reticle = _Reticle.Get();
    UsePointer(reticle);
    if (_CenterEyeAnchor && RaycastHelper::singleton()) {
        SetRaySource(_CenterEyeAnchor.Get());
    }
    // Hides the laser and the models through their parents. SetActiveController shows the anchors
    // again.
    SetShown(_LeftHandAnchor.Get(), false);
    SetShown(_RightHandAnchor.Get(), false);
    _MotionControllersActive = false;
    if (reticle) {
        reticle->raycastMode = RaycastMode::Camera;
    }
    if (_Debug) {
        platform::Log::Info("Activating reticle");
    }
}

void PlatformController::ActivateMouse() {
    m_ActiveHand.reset();
    // Must come before the mouse settings: it turns UseMouse off and puts the reticle in camera
    // mode.
    ActivateReticle();
    if (auto* laser = _Laser.Get()) {
        laser->raycastMode = RaycastMode::Mouse;
    }
    if (auto* reticle = _Reticle.Get()) {
        reticle->raycastMode = RaycastMode::Mouse;
    }
    UsePointer(_Reticle.Get());
    UseMouse(true);
    _MotionControllersActive = false;
    if (_Debug) {
        platform::Log::Info("Activating Mouse");
    }
}

void PlatformController::ToggleMotionControllers(bool visible) {
    ControllerKind kind = Headset().ActiveController();
    bool controller = IsTouchKind(kind) || kind == ControllerKind::Remote ||
                      kind == ControllerKind::LeftTrackedRemote || kind == ControllerKind::RightTrackedRemote;
    // Hiding works for any kind, but showing needs an active controller. With BothHands active, a
    // call with true changes nothing.
    if (controller || !visible) {
        ShowModels(visible);
    }
}

void PlatformController::ToggleReticle(bool visible) {
    if (auto* reticle = _Reticle.Get()) {
        // Switches only the renderer, so the reticle's entity stays active, unlike with
        // ShowReticle.
        if (auto* renderer = reticle->GetComponent<platform::Renderer>()) {
            renderer->SetEnabled(visible);
        }
    }
    ShowLaser(visible);
}

bool PlatformController::IsActiveHandPointerPoseValid() const {
    return m_ActiveHand && Headset().IsPointerPoseValid(*m_ActiveHand);
}

void PlatformController::ShowLaser(bool shown) {
    if (auto* laser = _Laser.Get()) {
        laser->entity()->SetActive(shown);
    }
}

void PlatformController::ShowReticle(bool shown) {
    if (auto* reticle = _Reticle.Get()) {
        reticle->entity()->SetActive(shown);
    }
}

void PlatformController::ShowModels(bool shown) {
    SetShown(_LeftHandControllerModel.Get(), shown);
    SetShown(_RightHandControllerModel.Get(), shown);
}

bool PlatformController::ModelsShown() const {
    const platform::Entity* left = _LeftHandControllerModel.Get();
    const platform::Entity* right = _RightHandControllerModel.Get();
    // A missing model counts as shown, so one absent model does not keep this false. It looks at
    // each model's own flag, not at hidden parents.
    return (!left || left->ActiveSelf()) && (!right || right->ActiveSelf());
}

void PlatformController::OnInputFocusLost() {
    ShowModels(false);
}

void PlatformController::OnInputFocusAcquired() {
    // A VR video player that wants no controllers keeps the models hidden after focus returns.
    if (VrPlayerWantsControllers()) {
        ShowModels(true);
    }
}

void PlatformController::SetRaySource(platform::Entity* source) {
    // A null source keeps the previous ray transform.
    if (RaycastHelper* helper = RaycastHelper::singleton(); helper && source) {
        helper->rayTransform = source;
    }
}

void PlatformController::UsePointer(platform::pointerkit::KitPointer* pointer) {
    if (auto* module = RaycastHelper::InputModule()) {
        module->SetPointer(pointer);
    }
}

void PlatformController::UseMouse(bool on) {
    RaycastHelper::UseMouse = on;
}

}  // namespace tessel
