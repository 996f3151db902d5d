/*
 * Takes a throwable object from waiting through flight and landing to its removal, as a state
 * machine stepped in FixedUpdate on the device that controls it. The usual path is Default,
 * WaitingForThrow, Thrown, Available, WaitingToSleep, Destroying: a collision ends the flight, and
 * a used-up lifetime starts the removal. Other devices do not step the states; they learn of
 * availability and disabled physics through relay calls. Start switches the physics off and Throw
 * switches it on again, so Start has to come first.
 */
#include "pet/objects/ThrowableObject.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "pet/entry/ObjectVisibility.h"
#include "pet/entry/OwnerCallGuard.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/animal/Zone.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace tessel {

using platform::Time;

// --- waking and tear-down ---

void ThrowableObject::Awake() {
    view = GetComponent<platform::relay::NetworkView>();
    // An object without a view registers nothing and is changed by direct calls instead.
    if (platform::relay::NetworkView* own = view.Get()) {
        own->RegisterCall("ChangeAvailability", this, &ThrowableObject::ChangeAvailabilityCall);
        own->RegisterCall("DisablePhysics", this, &ThrowableObject::DisablePhysicsCall);
    }
}

// Keeps the object still and untouchable until it is thrown: collider and gravity come back in
// Throw, the zone trigger in ChangeAvailability.
void ThrowableObject::Start() {
    if (platform::Collider* collider = PhysicsCollider()) {
        collider->SetEnabled(false);
    }
    // The bounds ray in KeepInBounds tests against this mask, so it looks only for the mesh.
    meshLayer = platform::LayerMask::GetMask({kMeshLayerName});
    if (platform::Rigidbody* body = Body.Get()) {
        body->SetUseGravity(false);
    }
    if (platform::Collider* trigger = ZoneTrigger.Get()) {
        trigger->SetEnabled(false);
    }
}

void ThrowableObject::OnDestroy() {
    DestructionStep();
}

void ThrowableObject::DestructionStep() {
    // Every copy is destroyed on its own device, but only the owner's reports the removal, so
    // listeners elsewhere do not count an object that is not theirs.
    if (OwnedHere()) {
        OnThrowableRemoved.Get().Invoke(ObjectType);
    }
}

bool ThrowableObject::OwnedHere() const {
    const platform::relay::NetworkView* own = view.Get();
    // No view, or a view id of 0, means that the object is not shared, so it counts as this
    // device's own.
    return !own || own->ViewId() == 0 ||
           own->OwnerActor() == platform::relay::RelayClient::Current().LocalActorNumber();
}

PlayerFacade* ThrowableObject::MyPlayerFacade() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

// --- properties ---

void ThrowableObject::SetState(ObjectState value) {
    // Setting the present state again does nothing, so each entry into a state is logged once.
    if (value == state) {
        return;
    }
    state = value;
    if (PlayerFacade::HasControlOfObject(this)) {
        platform::Log::Info("[Pet] " + platform::EnumToString(ObjectType) + " is " + platform::EnumToString(value));
    }
}

float ThrowableObject::ActionTriggerMinDist() const {
    const platform::Collider* trigger = ZoneTrigger.Get();
    if (!trigger) {
        return 0.0f;
    }
    const glm::vec3 size = trigger->GetBounds().Size();
    // Half the longer horizontal side, with height left out: bounds of 0.4 by 0.1 by 0.6 give 0.3.
    return std::max(size.x, size.z) / 2.0f;
}

double ThrowableObject::TimeSinceThrown() const {
    return Time::Now() - ThrownTime;
}

platform::Collider* ThrowableObject::PhysicsCollider() {
    // Looked up through Solid on first use and then kept; while Solid is empty the result is null
    // and the next call tries again.
    if (!physicsCollider) {
        if (platform::Collider* solid = Solid.Get()) {
            physicsCollider = solid->GetComponent<platform::Collider>();
        }
    }
    return physicsCollider.Get();
}

// --- the physics step ---

void ThrowableObject::FixedUpdate() {
    // One device decides the states; if every copy stepped them, each would launch and remove the
    // object by itself.
    if (PlayerFacade::HasControlOfObject(this)) {
        PhysicsStep();
    }
}

void ThrowableObject::PhysicsStep() {
    switch (state) {
        case ObjectState::Default:
            // The state changes before the event, so listeners already find the object waiting.
            // The launch follows on the next physics step.
            SetState(ObjectState::WaitingForThrow);
            OnThrowableAdded.Get().Invoke(ObjectType);
            break;
        case ObjectState::WaitingForThrow:
            AutoLaunch();
            break;
        case ObjectState::Thrown:
        case ObjectState::WaitingToSleep:
            // True means that the removal has just begun, so the object is no longer moved back
            // into bounds.
            if (!LifetimeEnded()) {
                KeepInBounds();
            }
            break;
        case ObjectState::Available:
            if (!LifetimeEnded()) {
                // This state lasts a single step: with a view the news goes out as a relay call,
                // without one it is applied directly, and WaitingToSleep then prevents a repeat.
                if (platform::relay::NetworkView* own = view.Get()) {
                    own->Call("ChangeAvailability", platform::relay::CallTarget::All, true);
                } else {
                    ChangeAvailability(true);
                }
                KeepInBounds();
                SetState(ObjectState::WaitingToSleep);
            }
            break;
        case ObjectState::Landed:
            // Called for its effect: a landed object still ages and is removed, but its bounds are
            // no longer checked.
            LifetimeEnded();
            break;
        case ObjectState::Destroying:
            break;
    }
}

void ThrowableObject::AutoLaunch() {
    if (platform::Rigidbody* body = Body.Get()) {
        body->SetUseGravity(true);
    }
    PlayerFacade* facade = MyPlayerFacade();
    const glm::vec2 swipe = facade ? facade->lastSwipe : glm::vec2(0.0f);
    const float swipeSpeed = facade ? facade->lastSwipeSpeed : 0.0f;
    platform::Camera* camera = platform::Camera::Main();
    // Without a main camera the object's own axes stand in for the viewer's.
    const platform::Entity* eye = camera ? camera->entity() : entity();
    glm::vec3 direction;
    float speed = 0.0f;
    // With no usable swipe the throw goes forward, raised by a random angle from the allowed
    // range, at the greatest force.
    if (swipe == glm::vec2(0.0f) || platform::math::Approximately(swipeSpeed, 0.0f)) {
        direction = platform::math::RotateTowards(eye->Forward(), eye->Up(), ThrowAngle.RandomValue(), 0.0f);
        speed = ThrowForce.max;
        platform::Log::Info("Throwing but no swipe info...");
    } else {
        // Both axes get the same factor, so the slant of the swipe is kept: (0.2, 0.4) leans one
        // part right for two parts up, seen from the eye.
        const glm::vec2 scaled = swipe * ThrowAngle.max;
        const glm::vec3 target = eye->Up() * scaled.y + eye->Right() * scaled.x;
        direction = platform::math::RotateTowards(eye->Forward(), target, kMaxSwipeTurnRadians, 0.0f);
        // A swipe speed of 0 gives the least force and 1 the greatest: with a range of 2 to 6, 0.5
        // gives 4. Nothing limits it here, so 1.2 gives 6.8.
        speed = ThrowForce.min + swipeSpeed * (ThrowForce.max - ThrowForce.min);
    }
    Throw(direction, speed);
}

void ThrowableObject::Throw(const glm::vec3& direction, float speed) {
    if (platform::Collider* collider = PhysicsCollider()) {
        collider->SetEnabled(true);
    }
    const double now = Time::Now();
    // The lifetime is counted from the throw, so time spent waiting does not shorten it.
    DestroyCheckTime = now;
    if (platform::Rigidbody* body = Body.Get()) {
        body->SetUseGravity(true);
        body->SetDetectCollisions(true);
        if (platform::Camera* camera = platform::Camera::Main()) {
            // The viewer's own motion is added, so that an object thrown while walking does not
            // lag behind the thrower.
            body->AddForce(camera->Velocity(), platform::ForceMode::VelocityChange);
        }
        body->AddForce(direction * speed, platform::ForceMode::Force);
    }
    SetState(ObjectState::Thrown);
    lastBoundsCheckTime = now + kFirstBoundsCheckDelay;
    ThrownTime = now;
}

void ThrowableObject::OnCollisionEnter(const platform::Collision&) {
    // Only the first hit after the throw counts; later ones find another state. The next physics
    // step then announces the object as available.
    if (state == ObjectState::Thrown && PlayerFacade::HasControlOfObject(this)) {
        SetState(ObjectState::Available);
        OnObjectFlyingThroughAir.Get().Invoke(this, entity()->Position());
    }
}

bool ThrowableObject::LifetimeEnded() {
    // Despite its name this also starts the removal when the time is up, so callers must stop
    // handling the object on true.
    if (Time::Now() - DestroyCheckTime <= AutoDestroyDelaySeconds) {
        return false;
    }
    DestroyOverTime(kLifetimeRemovalSeconds);
    // The time since infinity is minus infinity, which never exceeds the delay, so the removal is
    // not started a second time.
    DestroyCheckTime = std::numeric_limits<double>::infinity();
    return true;
}

void ThrowableObject::KeepInBounds() {
    const double now = Time::Now();
    if (haveCheckedBoundsOnce && now - lastBoundsCheckTime < kBoundsCheckInterval) {
        return;
    }
    ++checkCount;
    lastBoundsCheckTime = now;
    haveCheckedBoundsOnce = true;
    platform::Rigidbody* body = Body.Get();
    if (!body) {
        return;
    }
    const glm::vec3 from = body->Position();
    // Looks straight down for the mesh: a hit means that there is still ground below the object.
    const int hits = platform::Physics::RaycastNonAlloc(platform::Ray(from, glm::vec3(0.0f, -1.0f, 0.0f)),
                                                        std::span<platform::RaycastHit>(reuseableHits),
                                                        kBoundsRayLength, meshLayer);
    if (hits > 0) {
        // Only the first hits entries belong to this ray; the rest may be left from an earlier
        // one. Of surfaces at heights 0 and 0.4 the one at 0.4 is kept, as the nearest below the
        // object.
        const auto highest =
            std::max_element(reuseableHits.begin(), reuseableHits.begin() + hits,
                             [](const platform::RaycastHit& a, const platform::RaycastHit& b) {
                                 return a.point.y < b.point.y;
                             });
        lastInBoundsMeshPoint = highest->point;
        OnObjectFlyingThroughAir.Get().Invoke(this, reuseableHits[0].point);
        return;
    }
    // The remembered point can be non-finite, and then there is no place to put the object back
    // to, so it is left alone.
    const bool known = std::isfinite(lastInBoundsMeshPoint.x) && std::isfinite(lastInBoundsMeshPoint.y) &&
                       std::isfinite(lastInBoundsMeshPoint.z);
    // No ground below and a height at or under the last known ground mean that it fell through:
    // with ground at 0, a body at -0.3 is put back and stopped, while one at 0.5 goes on falling.
    if (known && from.y <= lastInBoundsMeshPoint.y) {
        body->MovePosition(lastInBoundsMeshPoint);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        // The first rescue lets the body settle by itself; from the second on it is put to sleep,
        // so that it does not keep sinking and being lifted.
        if (bumpCount > 0) {
            body->Sleep();
        }
        ++bumpCount;
    }
}

// --- availability and physics over the relay ---

void ThrowableObject::ChangeAvailabilityCall(bool available, const platform::relay::CallInfo& info) {
    // The relay can deliver this call from any sender, so it is applied only if the guard accepts
    // it as the owner's.
    if (OwnerCallGuard::SentByOwner(view.Get(), info, "ChangeAvailability", entity()->Name())) {
        ChangeAvailability(available);
    }
}

void ThrowableObject::DisablePhysicsCall(const platform::relay::CallInfo& info) {
    if (OwnerCallGuard::SentByOwner(view.Get(), info, "DisablePhysics", entity()->Name())) {
        DisablePhysics();
    }
}

void ThrowableObject::ChangeAvailability(bool available) {
    // False only clears the flag; colliders and zone stay as they are.
    isAvailable = available;
    if (!available) {
        return;
    }
    if (platform::Collider* trigger = ZoneTrigger.Get()) {
        trigger->SetEnabled(true);
    }
    if (platform::Collider* align = AlignCollider.Get()) {
        align->SetEnabled(true);
    }
    if (FerroweAnimations::Zone* zone = Zone.Get()) {
        zone->SetEnabled(true);
    }
    // Sent last, so listeners find the trigger, the align collider and the zone already switched
    // on.
    OnNewObjectAvailable.Get().Invoke(this);
}

void ThrowableObject::DisablePhysics() {
    if (platform::Rigidbody* body = Body.Get()) {
        body->SetUseGravity(false);
    }
    // Solid and the collider found on its object may be two different ones, so both are switched
    // off. The body's velocity is not touched.
    if (platform::Collider* solid = Solid.Get()) {
        solid->SetEnabled(false);
    }
    if (platform::Collider* collider = PhysicsCollider()) {
        collider->SetEnabled(false);
    }
}

void ThrowableObject::SetVisible(bool visible) {
    SetRenderersEnabled(*entity(), visible);
}

// --- removal ---

void ThrowableObject::DestroyOverTime(float time) {
    // Tested before the state changes below, so a second call starts neither another shrink nor
    // another routine.
    if (state != ObjectState::Destroying && PlayerFacade::HasControlOfObject(this)) {
        // The shrink ends a second before the deletion where time allows: 3 s gives 2 s of
        // shrinking, and short times fall back to the set minimum.
        platform::Tweens::Scale(entity(), glm::vec3(kRemovedScale),
                                std::max(kShortestShrinkSeconds, time - 1.0f));
        StartRoutine(RemoveAfter(time));
    }
    SetState(ObjectState::Destroying);
}

platform::Routine ThrowableObject::RemoveAfter(float time) {
    co_await platform::WaitForSeconds(time);
    // The player is looked up after the wait, as it may have changed in the meantime.
    PlayerFacade* facade = MyPlayerFacade();
    if (IPlayerController* player = facade ? facade->LocalPlayer() : nullptr) {
        player->DeleteObject(entity());
    }
}

// --- finding this device's throwables ---

std::vector<ThrowableObject*> ThrowableObject::GetLocalThrowablesOfType(tessel::ObjectType type) {
    std::vector<ThrowableObject*> local;
    for (ThrowableObject* throwable : platform::FindAll<ThrowableObject>()) {
        // Objects already marked for destruction are left out, so callers do not pick one that is
        // about to vanish.
        if (throwable->ObjectType == type && throwable->OwnedHere() &&
            !throwable->entity()->IsDestroyPending()) {
            local.push_back(throwable);
        }
    }
    return local;
}

ThrowableObject* ThrowableObject::GetLocalThrowableWaitingToLaunch() {
    for (ThrowableObject* throwable : platform::FindAll<ThrowableObject>()) {
        const ObjectState at = throwable->state;
        // Both states come before the launch; the first match in search order is returned, or null
        // if there is none.
        if ((at == ObjectState::Default || at == ObjectState::WaitingForThrow) && throwable->OwnedHere() &&
            !throwable->entity()->IsDestroyPending()) {
            return throwable;
        }
    }
    return nullptr;
}

}  // namespace tessel
