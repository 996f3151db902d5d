#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/SceneSingleton.h"
#include "app/position/UserPosition.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

class FamilyPhotosController;
struct QuickMenuView;

// The anchor of the panels that travel with the user (the quick menu and its neighbours). It stays
// put while the user looks around a little and follows lazily, with smoothing, once the head has
// moved or turned far enough; it jumps to the head at once on a teleport, when the quick menu opens,
// when a photo opens and when tracking is recentred. Only the head's heading is followed, never its
// pitch or roll, so the panels stay upright.
class HeadMountedUIBehaviour : public SceneSingleton<HeadMountedUIBehaviour>, public HeadMountedUiView {
public:
    static constexpr int32_t kHeightFloorHeadset = 8;
    static constexpr float kStartTurnDegrees = 30.0f;
    static constexpr float kStopTurnDegrees = 5.0f;

    // Lowest height of the anchor; only the headset of type 8 keeps the scene's value.
    float minimumHeight = 0.0f;
    platform::Ref<platform::Entity> _transform;
    platform::Ref<platform::Entity> _cameraTransform;
    glm::vec3 _TargetPosition{0.0f};
    glm::quat _TargetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _IsMoving = false;
    // Velocity state of the heading's smoothing, degrees per second.
    float m_Velocity = 0.5f;
    // Smoothing time in seconds, of heading and position.
    float m_Smoothing = 0.3f;
    float m_StartMovingThreshold = 0.5f;
    float m_StopMovingThreshold = 0.15f;
    glm::vec3 _MovementVelocity{0.0f};

    // Snaps to the head and rests.
    void ResetTransformImmediate() override;
    void ResetTransformImmediate(Position::UserPosition position, int32_t seat);
    void StartLerping();
    // Closes the quick menu when it is open.
    void CheckForQuickMenu();

    // The head's rotation reduced to its turn about the vertical axis.
    static glm::quat Heading(const glm::quat& rotation);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateTarget();
    void Turned(bool turned);
    void DockOpened();
    void PhotoShown();
    void PositionChanged(Position::UserPosition position, int32_t seat);

    bool m_Listening = false;
    PositionControllerView* m_PositionView = nullptr;
    QuickMenuView* m_QuickMenu = nullptr;
    platform::Ref<FamilyPhotosController> m_PhotoWall;
    SeamInstall<HeadMountedUiView> m_Install{*this};
};

}  // namespace tessel
