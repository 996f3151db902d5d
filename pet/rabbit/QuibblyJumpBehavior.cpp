/*
 * Carries a jumping animal along its parabola while the animator's jump state plays. Entering the
 * state stores a record for the animator, each update places the body from that record and the
 * state's normalised time, and leaving the state lands the body and drops the record. Control of
 * the animal is checked again at each step, so a device that loses it midway stops moving the
 * body.
 */
#include "pet/rabbit/QuibblyJumpBehavior.h"

#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/animal/Animal.h"
#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"
#include "platform/physics/Rigidbody.h"

namespace tessel {

float QuibblyJumpBehavior::HeightAt(float t) const {
    // t - t * t peaks at 0.25 when t is 0.5, so the factor 4 makes the peak exactly
    // parabolaHeight; at t = 0.25 the height is 0.75 of it. From t = 1 on it is zero, where the
    // formula would go negative.
    return t < 1.0f ? (t - t * t) * 4.0f * parabolaHeight : 0.0f;
}

// The jump of this animator, when its animal lives and this device controls it.
QuibblyJumpBehavior::Jump* QuibblyJumpBehavior::Controlled(platform::Animator& animator) {
    auto found = jumps.find(&animator);
    if (found == jumps.end()) {
        return nullptr;
    }
    FerroweAnimations::Animal* animal = found->second.animal.Get();
    if (!animal || !PlayerFacade::HasControlOfObject(animal)) {
        return nullptr;
    }
    return &found->second;
}

void QuibblyJumpBehavior::MoveBody(Jump& jump, const glm::vec3& position) {
    if (platform::Rigidbody* body = jump.rigidBody.Get()) {
        body->MovePosition(position);
    } else if (FerroweAnimations::Animal* animal = jump.animal.Get()) {
        animal->entity()->SetPosition(position);
    }
}

void QuibblyJumpBehavior::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
    auto* animal = animator.entity()->GetComponentInParent<FerroweAnimations::Animal>();
    if (!animal) {
        return;
    }
    Jump& jump = jumps[&animator];
    jump.animal = animal;
    jump.rigidBody = animal->entity()->GetComponent<platform::Rigidbody>();
    Jump* controlled = Controlled(animator);
    if (!controlled) {
        return;
    }
    if (platform::Rigidbody* body = controlled->rigidBody.Get()) {
        body->SetDetectCollisions(false);
        controlled->startPosition = body->Position();
    } else {
        controlled->startPosition = animal->entity()->Position();
    }
    animal->InAir(true);
    animal->SetIntID(0);
    animal->OnJump.Invoke();
    // Our animator plays no root motion, so there is none to switch off.
}

void QuibblyJumpBehavior::OnStateUpdate(platform::Animator& animator,
                                        const platform::AnimatorStateInfo& state) {
    Jump* jump = Controlled(animator);
    if (!jump) {
        return;
    }
    const float t = state.normalizedTime;
    // The destination is read anew on each update, and t is clamped so that the body does not run
    // past it.
    const glm::vec3 along =
        platform::math::Lerp(jump->startPosition, jump->animal->JumpDestination, platform::math::Clamp01(t));
    MoveBody(*jump, along + glm::vec3(0.0f, HeightAt(t), 0.0f));
}

void QuibblyJumpBehavior::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&) {
    Jump* jump = Controlled(animator);
    if (!jump) {
        // The record goes even without control, or the map would keep an entry for a jump that is
        // over.
        jumps.erase(&animator);
        return;
    }
    FerroweAnimations::Animal& animal = *jump->animal;
    // The last update may have come short of t = 1, so the body is put on the destination here.
    MoveBody(*jump, animal.JumpDestination);
    if (platform::Rigidbody* body = jump->rigidBody.Get()) {
        body->SetDetectCollisions(true);
    }
    animal.SetIntID(0);
    const platform::AnimatorStateInfo next = animator.GetNextStateInfo();
    const int32_t tag = FerroweAnimations::Animal::TagHash(next.tag);
    // An animal that goes on to fall or fly is still in the air.
    if (tag != FerroweAnimations::Animal::Fall && tag != FerroweAnimations::Animal::Fly) {
        animal.InAir(false);
    }
    animal.jump = false;
    // Erased last, because jump points into the map.
    jumps.erase(&animator);
}

}  // namespace tessel
