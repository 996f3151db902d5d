/*
 * Turns a press of the index trigger into a sphere sweep along the gun's forward axis and reports
 * the outcome through the Shot callback. Start subscribes to the trigger event and OnDestroy
 * removes the subscription; in between, OnTriggerPressed checks the enabled flag and the game's
 * pause before it calls Shoot. Shoot uses the radius last set by Start or Scale, asks the game
 * manager's robot whether it is hiding, and picks animation, projectile and sound to match. A
 * direct call to Shoot skips the trigger's checks.
 */
#include "training/minigames/hideandseek/RevealGun.h"

#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Resources.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/GameController.h"
#include "training/minigames/hideandseek/GameManager.h"
#include "training/minigames/hideandseek/HideAndSeekAudio.h"
#include "training/minigames/hideandseek/HideAndSeekRobot.h"
#include "training/minigames/hideandseek/RevealProjectile.h"
#include "training/platform/rig/InputSystem.h"

namespace Mindloft::MiniGames::HideAndSeek {

using SFX = HideAndSeekAudio::SFX;

void RevealGun::Start() {
    tessel::InputSystem::TriggerPressed->Add(this, &RevealGun::OnTriggerPressed);
    m_Subscribed = true;
    gameManager = platform::Ref<GameManager>(platform::FindFirst<GameManager>());
    // Sets the radius back to scale 1, so Scale takes lasting effect only after Start.
    _currentSize = _initialSize;
    HideAndSeekAudio::Play(SFX::GunReveal, entity()->Position());
}

void RevealGun::OnDestroy() {
    // The flag is set in Start, so a gun that never started does not try to unsubscribe.
    if (m_Subscribed) {
        tessel::InputSystem::TriggerPressed->Remove(this, &RevealGun::OnTriggerPressed);
    }
}

void RevealGun::OnTriggerPressed(platform::Object*, tessel::InputType input) {
    if (input != tessel::InputType::TriggerIndex || !_enabled) {
        return;
    }
    GameController* controller = gameManager ? gameManager->GameController() : nullptr;
    if (controller && controller->IsPaused()) {
        return;
    }
    Shoot();
}

platform::Routine RevealGun::EnableShooting(bool enable) {
    if (enable) {
        co_await platform::WaitForSeconds(_activationDelay);
        co_await platform::NextFrame();
        _enabled = true;
    } else {
        co_await platform::NextFrame();
        _enabled = false;
    }
}

void RevealGun::SwitchShooting(bool enable) {
    // A request to enable an inactive gun is dropped; it has to be made again once the gun is
    // active.
    if (entity()->ActiveInHierarchy()) {
        StartRoutine(EnableShooting(enable));
    } else if (!enable) {
        _enabled = false;
    }
}

// Bands are counted outwards from the axis. Radius 0.6 in 3 bands makes each 0.2 wide: 0.15 scores
// 3, 0.3 scores 2 and 0.45 scores 1. With 6 bands of 0.1, everything from 0.2 outwards scores 1. A
// count of zero or less makes the whole radius one band, which avoids the division.
int32_t RevealGun::MultiplierFor(float distanceFromAxis, float coneRadius, int32_t bands) {
    const float band = bands > 0 ? coneRadius / static_cast<float>(bands) : coneRadius;
    if (distanceFromAxis < band) {
        return kTopMultiplier;
    }
    if (distanceFromAxis < 2.0f * band) {
        return kTopMultiplier - 1;
    }
    return 1;
}

bool RevealGun::RobotIsHiding() const {
    HideAndSeekRobot* robot = gameManager ? gameManager->robot.Get() : nullptr;
    // A robot already found is out of hiding: a shot at it is a miss.
    return robot && robot->isHidding && !robot->found;
}

void RevealGun::Shoot() {
    const glm::vec3 origin = entity()->Position();
    // Unit length matters here: the dot products below are read as metres along the axis.
    const glm::vec3 direction = glm::normalize(entity()->Forward());
    // Cleared first, so LastHit does not carry over the contact of an earlier shot.
    _raycastHit = {};
    const bool touched =
        platform::Physics::SphereCast(origin, _currentSize, direction, &_raycastHit, kShotRange);
    platform::Entity* touchedObject = touched ? _raycastHit.entity() : nullptr;
    // The sweep reports one contact. If that belongs to something without the robot tag, the shot
    // is a miss.
    const bool touchedRobot = touchedObject && touchedObject->CompareTag(kRobotTag);
    // The sweep reaches as far as its sphere does; the shot's own reach ends 10 m along the axis.
    const bool inReach = touched && glm::dot(_raycastHit.point - origin, direction) <= kShotRange;
    if (touchedRobot && inReach && RobotIsHiding()) {
        // How far from the axis the contact lies: the sweep's contact always sits on the swept sphere's
        // surface, so its distance to the sphere's centre would always be the cone's radius.
        const glm::vec3 toContact = _raycastHit.point - origin;
        // Removes the part along the axis: for an axis of z and a contact at (0.3, 0, 5) from the
        // gun, (0, 0, 5) is taken off and 0.3 is left as the distance.
        const glm::vec3 onAxis = glm::dot(toContact, direction) * direction;
        const int32_t multiplier =
            MultiplierFor(glm::length(toContact - onAxis), _currentSize, _multipliersCount);
        if (_shotAnimator) {
            _shotAnimator->SetTrigger(TRIGGER_SHOT_HIT);
        }
        ShootProjectile(true);
        HideAndSeekAudio::Play(SFX::GunShotHit, origin);
        Raise(Shot, this, true, multiplier);
        return;
    }
    HideAndSeekAudio::Play(SFX::GunShotMiss, origin);
    if (_shotAnimator) {
        _shotAnimator->SetTrigger(TRIGGER_SHOT_MISS);
    }
    ShootProjectile(false);
    // The flag tells whether a robot-tagged object was touched in reach, not whether it counted: a
    // found robot gives true with -1, an empty sweep false with -1. A positive multiplier marks a
    // find.
    Raise(Shot, this, touchedRobot && inReach, -1);
}

void RevealGun::SetPointerDistance(float distance) {
    // Index 1 is the line's second point, so a line with fewer than two is left alone.
    if (!_lineRenderer || _lineRenderer->PositionCount() < 2) {
        return;
    }
    glm::vec3 end = _lineRenderer->GetPosition(1);
    end.z = distance;
    _lineRenderer->SetPosition(1, end);
}

void RevealGun::ShootProjectile(bool hit) {
    const std::string& path = hit ? _hitProjectilePrefab : _missProjectilePrefab;
    if (path.empty()) {
        return;
    }
    platform::Entity* object = platform::Resources::InstantiateTemplate(path);
    RevealProjectile* projectile = object ? object->GetComponent<RevealProjectile>() : nullptr;
    if (!object) {
        return;
    }
    object->SetPosition(entity()->Position());
    object->SetRotation(entity()->Rotation());
    if (projectile) {
        projectile->SetDirection(entity()->Forward());
    }
}

std::string RevealGun::CountdownTime() const {
    return _countdownTimer ? _countdownTimer->Text() : std::string();
}

void RevealGun::SetCountdownTime(const std::string& text) {
    if (_countdownTimer) {
        _countdownTimer->SetText(text);
    }
}

}  // namespace Mindloft::MiniGames::HideAndSeek
