/*
 * Runs an animal's frame: with movement authority, Update moves the body and then writes the
 * animator's parameters; without it, the body is only kept kinematic. LateUpdate reads back which
 * state the animator is in. A request from MoveTowards lasts for one Update, so it has to be
 * repeated every frame to keep the animal walking. An action ends by itself: actionID returns to
 * -1 once the state tagged as an action has been entered and left.
 */
#include "pet/rabbit/animal/Animal.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/physics/Rigidbody.h"
#include "platform/relay/NetworkView.h"
#include "platform/tween/Tweens.h"

namespace FerroweAnimations {
namespace {

// Drops the height, so a target above or below the animal turns it about the vertical axis without
// tilting it.
glm::vec3 Flat(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

platform::Animator* Animal::Anim() {
    // The search runs once even when it finds nothing, which spares an animal without an animator
    // a search of its children on each call. An animator added after that is not picked up.
    if (!m_Animator && !m_AnimatorLookedUp) {
        m_AnimatorLookedUp = true;
        m_Animator = entity()->GetComponentInChildren<platform::Animator>(true);
    }
    return m_Animator.Get();
}

platform::Rigidbody* Animal::Body() {
    // Unlike the animator, a missing body is searched for again on each call, so one added later
    // is found.
    if (!m_Body) {
        m_Body = entity()->GetComponent<platform::Rigidbody>();
    }
    return m_Body.Get();
}

int32_t Animal::AnimState() {
    platform::Animator* animator = Anim();
    const int32_t tag = animator ? TagHash(animator->GetCurrentStateInfo().tag) : 0;
    return tag != 0 ? tag : m_LastTag;
}

bool Animal::HasParameter(const char* name) {
    platform::Animator* animator = Anim();
    return animator && animator->Controller() && animator->Controller()->FindParameter(name);
}

void Animal::SetIntID(int32_t value) {
    idInt = value;
    if (HasParameter(kIntIdParameter)) {
        Anim()->SetInteger(kIntIdParameter, value);
    }
}

void Animal::SetAction(const Action& action) {
    SetAction(action.ID);
}

void Animal::SetAction(int32_t id) {
    actionID = id;
    // The new action counts as not yet entered. A flag left over from the action before would let
    // NoteAnimationState end this one while the animator is still on its way to the action state.
    m_ActionStateEntered = false;
    WriteParameters();
}

// Gait and stand change at once, so CurrentGait answers Stand before the next Update; the animator
// gets them with the next WriteParameters.
void Animal::Stop() {
    m_MoveRequested = false;
    m_Gait = Gait::Stand;
    stand = true;
}

void Animal::InAir(bool inAir) {
    m_InAir = inAir;
    NotOnGround = inAir;
    // Only going into the air changes the constraints here. After landing, Update freezes the body
    // again once the animal stands.
    if (inAir) {
        StillConstraints(false);
    }
}

int32_t Animal::ConstraintsFor(bool still) {
    return still ? platform::FreezeAll : platform::FreezeRotation;
}

void Animal::StillConstraints(bool active) {
    if (platform::Rigidbody* body = Body()) {
        body->SetConstraints(ConstraintsFor(active));
    }
}

void Animal::SnapToPosition(const glm::vec3& point) {
    // A snap before the last one's flag is back must not take that snap's in-air flag for the
    // animal's own, or the animal would stay in the air for good.
    if (m_PendingSnaps++ == 0) {
        m_InAirBeforeSnaps = m_InAir;
    }
    InAir(true);
    StillConstraints(false);
    if (platform::Rigidbody* body = Body()) {
        body->MovePosition(point);
    } else {
        entity()->SetPosition(point);
    }
    platform::Ref<Animal> self(this);
    platform::Tweens::DelayedCall(0.0f, [self] {
        // Two snaps in a row on the ground: the first saves false, the second finds the count at 1
        // and saves nothing. The first callback takes the count from 2 to 1 and does nothing, the
        // second reaches 0 and restores false.
        if (self && --self->m_PendingSnaps == 0) {
            self->InAir(self->m_InAirBeforeSnaps);
        }
    });
}

void Animal::MoveTowards(const glm::vec3& point, Gait gait) {
    // Gait::Stand is no request at all. A second call before the next Update replaces the first.
    m_MoveRequested = gait != Gait::Stand;
    m_MoveTarget = point;
    m_RequestedGait = gait;
}

bool Animal::HasMovementAuthority() {
    if (!m_ViewLookedUp) {
        m_ViewLookedUp = true;
        m_View = entity()->GetComponentInParent<platform::relay::NetworkView>();
    }
    return !m_View || m_View->IsMine();
}

float Animal::SpeedOf(Gait gait) const {
    switch (gait) {
        case Gait::Walk:
            return walkSpeed;
        case Gait::Trot:
            return trotSpeed;
        case Gait::Run:
            return runSpeed;
        case Gait::Stand:
            break;
    }
    return 0.0f;
}

void Animal::Update() {
    if (!HasMovementAuthority()) {
        FollowAsCopy();
        return;
    }
    // Authority has come to this device. Only a body that FollowAsCopy made kinematic is released;
    // one that was kinematic already stays so.
    if (m_MadeKinematicAsCopy) {
        m_MadeKinematicAsCopy = false;
        if (platform::Rigidbody* body = Body()) {
            body->SetIsKinematic(false);
        }
    }
    // Set before Walk, which takes its speed from m_Gait.
    m_Gait = m_MoveRequested ? m_RequestedGait : Gait::Stand;
    if (m_MoveRequested) {
        Walk(static_cast<float>(platform::Time::DeltaTime()));
    }
    // The request is used up: without a new MoveTowards before the next Update, the animal stands.
    m_MoveRequested = false;
    stand = m_Gait == Gait::Stand;
    const bool still = stand && !m_InAir;
    platform::Rigidbody* body = Body();
    if (body && body->Constraints() != ConstraintsFor(still)) {
        StillConstraints(still);
    }
    WriteParameters();
}

void Animal::LateUpdate() {
    NoteAnimationState();
}

// A copy shows what the owner's relay streams send: its body must not fall or push on its own.
void Animal::FollowAsCopy() {
    m_MoveRequested = false;
    platform::Rigidbody* body = Body();
    if (body && !body->IsKinematic()) {
        body->SetIsKinematic(true);
        m_MadeKinematicAsCopy = true;
    }
}

void Animal::Walk(float seconds) {
    platform::Entity* e = entity();
    const glm::vec3 position = e->Position();
    const glm::vec3 toTarget = m_MoveTarget - position;
    const float distance = glm::length(toTarget);
    const float step = SpeedOf(m_Gait) * seconds;
    // At 0.5 metres a second and a frame of 1/72 s the step is about 7 mm. A target within the
    // step is taken exactly, which prevents overshooting and keeps a distance of 0 away from the
    // division.
    const glm::vec3 next = distance <= step ? m_MoveTarget : position + toTarget / distance * step;

    glm::quat rotation = e->Rotation();
    const glm::vec3 heading = Flat(toTarget);
    // A target straight above, or already reached, leaves no direction to normalize, so the
    // rotation is kept.
    if (glm::length(heading) > 1e-4f) {
        const glm::quat wanted = glm::quatLookAtLH(glm::normalize(heading), glm::vec3(0.0f, 1.0f, 0.0f));
        const float angle = glm::degrees(glm::angle(glm::inverse(rotation) * wanted));
        const float turn = turnSpeed * seconds;
        // At 360 degrees a second a frame of 1/72 s allows 5 degrees: with 90 degrees to go, slerp
        // gets 5 / 90, and the last 5 degrees or less are taken in one go.
        rotation = angle <= turn ? wanted : glm::slerp(rotation, wanted, turn / angle);
    }

    if (platform::Rigidbody* body = Body()) {
        body->MovePosition(next);
        body->MoveRotation(rotation);
        // The move is fully given by MovePosition, so velocity gathered from gravity or a push is
        // cleared rather than carried along.
        if (!body->IsKinematic()) {
            body->SetVelocity(glm::vec3(0.0f));
        }
    } else {
        e->SetPositionAndRotation(next, rotation);
    }
}

void Animal::WriteParameters() {
    platform::Animator* animator = Anim();
    if (!animator || !animator->Controller()) {
        return;
    }
    if (HasParameter(kGaitParameter)) {
        animator->SetFloat(kGaitParameter, static_cast<float>(m_Gait));
    }
    if (HasParameter(kActionIdParameter)) {
        animator->SetInteger(kActionIdParameter, actionID);
    }
    if (HasParameter(kActionParameter)) {
        // Only -1 means no action, so an action with id 0 plays like the others.
        animator->SetBool(kActionParameter, actionID != -1);
    }
    if (HasParameter(kIntIdParameter)) {
        animator->SetInteger(kIntIdParameter, idInt);
    }
    if (HasParameter(kJumpParameter)) {
        animator->SetBool(kJumpParameter, jump);
    }
    if (HasParameter(kFallParameter)) {
        animator->SetBool(kFallParameter, m_InAir);
    }
    if (HasParameter(kStandParameter)) {
        animator->SetBool(kStandParameter, stand);
    }
}

// Follows the animator's state: raises the change of tag and ends an action once its state is left.
void Animal::NoteAnimationState() {
    platform::Animator* animator = Anim();
    const int32_t tag = animator ? TagHash(animator->GetCurrentStateInfo().tag) : 0;
    // After SetAction(4) in an idle state, the idle tag does not end the action, because its state
    // has not been entered yet. The action tag then sets the flag, and the first other tag after
    // it ends the action.
    if (actionID != -1) {
        if (tag == ActionTag) {
            m_ActionStateEntered = true;
        } else if (m_ActionStateEntered) {
            actionID = -1;
            m_ActionStateEntered = false;
            WriteParameters();  // before the animator's next update can start the action again
        }
    }
    if (tag == m_CurrentTag) {
        return;
    }
    // Both tags are stored before the event, so a listener that calls AnimState gets an up-to-date
    // answer. For a state without a tag the event carries 0, while AnimState gives the last tag
    // seen.
    m_CurrentTag = tag;
    if (tag != 0) {
        m_LastTag = tag;
    }
    OnAnimationChange.Invoke(tag);
}

}  // namespace FerroweAnimations
