#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "app/SceneSingleton.h"
#include "platform/core/Ref.h"
#include "platform/headset/HeadsetTypes.h"

namespace platform {
class Entity;
namespace pointerkit {
class GazePointer;
class KitPointer;
class LaserPointer;
}  // namespace pointerkit
}  // namespace platform

namespace tessel {

enum class ControllerSide : int32_t { None = 0, Left = 1, Right = 2 };

// Sits on the camera rig: knows the headset type, finds the tracking anchors and the controller
// models of that headset, decides every frame which controller or hand is active, and switches the
// pointer between a laser on the active controller or hand and a gaze reticle.
class PlatformController : public SceneSingleton<PlatformController> {
public:
    platform::Ref<platform::Entity> _CameraRig;
    platform::Ref<platform::Entity> _CenterEyeAnchor;
    platform::Ref<platform::Entity> _RightHandAnchor;
    platform::Ref<platform::Entity> _LeftHandAnchor;
    // Editor-only override of the headset type.
    bool _UseForcedHeadset = false;
    int32_t _ForcedHeadset = 8;
    platform::Ref<platform::Entity> _LeftHandControllerModel;
    platform::Ref<platform::Entity> _RightHandControllerModel;
    // A controller (not gaze, mouse or hand) drives the pointer.
    bool _MotionControllersActive = false;
    platform::Ref<platform::pointerkit::GazePointer> _Reticle;
    platform::Ref<platform::pointerkit::LaserPointer> _Laser;
    glm::vec3 m_QuestLeftLaserPos{0.0f};
    glm::vec3 m_QuestRightLaserPos{0.0f};
    platform::ControllerKind m_ActiveController = platform::ControllerKind::None;
    platform::ControllerKind m_CurrentTouchController = platform::ControllerKind::RightTouch;
    std::optional<platform::Handedness> m_ActiveHand;
    bool _HandsActive = false;
    bool _Debug = false;

    // The headset code, with 9 and 4101 reported as 8.
    static int32_t HeadsetType();
    static bool IsTouch();
    static bool IsHands();
    static platform::ControllerKind GetCurrentTouchController();
    // Whether the runtime's own active kind is a hand kind.
    static bool IsRuntimeHandActive();

    void SetActiveController(ControllerSide side);
    void SetActiveHand(platform::Handedness hand);
    // Chooses the controller models and the pointer for the runtime's headset type (the mouse in the
    // editor without a headset). Runs when the rig wakes and again when the headset type changes.
    void SetUpForHeadset();
    void ActivateReticle();
    void ActivateMouse();
    void ToggleMotionControllers(bool visible);
    void ToggleReticle(bool visible);
    bool IsActiveHandPointerPoseValid() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // After the input flags, before the event system: a trigger press moves the laser before the
    // pointer handles that press.
    int ExecutionOrder() const override { return -600; }

private:
    void SetUpStandalone(const char* leftModel, const char* rightModel);
    void SetUpPointerController();
    void StandaloneRule(platform::ControllerKind kind);
    void PointerControllerRule(platform::ControllerKind kind);
    void HandRule();
    void ShowLaser(bool shown);
    void ShowReticle(bool shown);
    void ShowModels(bool shown);
    bool ModelsShown() const;
    void OnInputFocusLost();
    void OnInputFocusAcquired();
    void SetRaySource(platform::Entity* source);
    void UsePointer(platform::pointerkit::KitPointer* pointer);
    void UseMouse(bool on);
};

}  // namespace tessel
