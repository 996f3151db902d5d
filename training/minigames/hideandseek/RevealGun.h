#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/routines/Routine.h"
#include "training/platform/rig/InputType.h"

namespace platform {
class Animator;
class LineRenderer;
class Object;
class TextMesh;
}  // namespace platform

namespace Mindloft::MiniGames::HideAndSeek {

class GameManager;

// The light gun of Hide and Seek: its index trigger sweeps a cone of light along its axis; a hiding
// robot caught in it is a find, scored 3, 2 or 1 by how near the axis it was caught.
class RevealGun : public platform::Behaviour {
public:
    using OnShot = std::function<void(RevealGun* sender, bool hit, int32_t multiplier)>;

    static constexpr const char* TRIGGER_SHOT_HIT = "hit";
    static constexpr const char* TRIGGER_SHOT_MISS = "miss";
    static constexpr const char* kRobotTag = "Robot";
    static constexpr float kShotRange = 10.0f;
    static constexpr int32_t kTopMultiplier = 3;

    // Scene settings.
    platform::Ref<platform::LineRenderer> _lineRenderer;
    platform::Ref<platform::Animator> _gunAnimator;
    platform::Ref<platform::Animator> _shotAnimator;
    platform::Ref<platform::TextMesh> _countdownTimer;
    std::string _hitProjectilePrefab;
    std::string _missProjectilePrefab;
    // Radius of the light cone at scale 1, in metres.
    float _initialSize = 0.1f;
    int32_t _multipliersCount = 3;
    float _activationDelay = 0.1f;

    OnShot Shot;

    // Shooting on after the activation delay and one more frame, or off after one frame.
    platform::Routine EnableShooting(bool enable);
    // Runs EnableShooting on the gun; a gun put away (inactive) cannot run it and stops shooting at once.
    void SwitchShooting(bool enable);
    void Shoot();
    void Scale(float scale) { _currentSize = _initialSize * scale; }
    void SetPointerDistance(float distance);
    void ShootProjectile(bool hit);
    std::string CountdownTime() const;
    void SetCountdownTime(const std::string& text);

    // The multiplier of a contact `distanceFromAxis` metres from the axis of a cone of that radius.
    static int32_t MultiplierFor(float distanceFromAxis, float coneRadius, int32_t bands);

    bool ShootingEnabled() const { return _enabled; }
    float CurrentSize() const { return _currentSize; }
    const platform::RaycastHit& LastHit() const { return _raycastHit; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTriggerPressed(platform::Object* sender, tessel::InputType input);
    bool RobotIsHiding() const;

    platform::RaycastHit _raycastHit;
    bool _enabled = false;
    float _currentSize = 0.0f;
    platform::Ref<GameManager> gameManager;
    bool m_Subscribed = false;
};

}  // namespace Mindloft::MiniGames::HideAndSeek
