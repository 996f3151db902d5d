#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "pet/rabbit/animal/Action.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class Rigidbody;
namespace relay {
class NetworkView;
}
}  // namespace platform

namespace FerroweAnimations {

// A stable hash of an animation tag (FNV-1a); 0 only for the empty tag.
constexpr int32_t AnimationTagHash(std::string_view tag) {
    if (tag.empty()) {
        return 0;
    }
    uint32_t hash = 2166136261u;
    for (char c : tag) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return static_cast<int32_t>(hash == 0 ? 1u : hash);
}

// An animator-driven animal: it plays locomotion, actions, jumps and falls on its animator and
// moves its rigid body towards the point its AI control gives each frame. Animator parameters the
// controller lacks are left alone, so an asset needs only the ones it uses.
//
// On a networked object only the view's owner moves the body; the other copies follow the relay
// and keep their bodies kinematic.
class Animal : public platform::Behaviour {
public:
    enum class Gait : int32_t { Stand = 0, Walk = 1, Trot = 2, Run = 3 };

    // Hash of an animation state's tag, as AnimState and OnAnimationChange give it (0 for none).
    static constexpr int32_t TagHash(std::string_view tag) { return AnimationTagHash(tag); }
    static constexpr int32_t Idle = AnimationTagHash("Idle");
    static constexpr int32_t Fall = AnimationTagHash("Fall");
    static constexpr int32_t Fly = AnimationTagHash("Fly");
    static constexpr int32_t Locomotion = AnimationTagHash("Locomotion");
    static constexpr int32_t ActionTag = AnimationTagHash("Action");
    static constexpr int32_t Jump = AnimationTagHash("Jump");

    // The animator parameters the animal drives.
    static constexpr const char* kActionParameter = "Action";      // bool: an action plays
    static constexpr const char* kActionIdParameter = "IDAction";  // int: which one
    static constexpr const char* kIntIdParameter = "IDInt";        // int: the pose within it
    static constexpr const char* kGaitParameter = "Vertical";      // float: 0 stand .. 3 run
    static constexpr const char* kJumpParameter = "Jump";          // bool
    static constexpr const char* kFallParameter = "Fall";          // bool: in the air
    static constexpr const char* kStandParameter = "Stand";        // bool

    // Metres a second of each gait, and degrees a second of turning.
    float walkSpeed = 0.5f;
    float trotSpeed = 1.0f;
    float runSpeed = 1.8f;
    float turnSpeed = 360.0f;

    // The action being played; -1 when none.
    int32_t actionID = -1;
    // The integer animator parameter (write it with SetIntID).
    int32_t idInt = 0;
    // Set to start a jump to JumpDestination; cleared when the jump ends.
    bool jump = false;
    glm::vec3 JumpDestination{0.0f};
    // Set while the animal is in the air.
    bool NotOnGround = false;
    // Set while the animal does not walk.
    bool stand = true;

    // Raised when the jump state is entered.
    platform::Event<> OnJump;
    // The tag hash of the new animation state.
    platform::Event<int32_t> OnAnimationChange;

    // The current state's tag hash, or the last tag seen when the current state has none.
    int32_t AnimState();
    // The animator on the object or below it, looked up on first use and kept.
    platform::Animator* Anim();

    void SetIntID(int32_t value);
    virtual void SetAction(const Action& action);
    // -1 ends the current action.
    virtual void SetAction(int32_t id);
    // Stops walking (the current action plays on).
    virtual void Stop();
    virtual void InAir(bool inAir);
    bool IsInAir() const { return m_InAir; }
    // Held still: position and rotation frozen. Released: only the rotation stays frozen.
    virtual void StillConstraints(bool active);
    // Puts the body at `point` at once, as a physics move, keeping the in-air flag it had.
    void SnapToPosition(const glm::vec3& point);

    // Walks this frame towards `point` at the gait's speed (the AI control calls it every frame).
    void MoveTowards(const glm::vec3& point, Gait gait);
    Gait CurrentGait() const { return m_Gait; }
    // Whether this device moves the body: no relay view, or a view this device controls.
    bool HasMovementAuthority();

    // After the AI control has steered, before the animator plays this frame's parameters.
    int ExecutionOrder() const override { return -5; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    static int32_t ConstraintsFor(bool still);
    float SpeedOf(Gait gait) const;
    void Walk(float seconds);
    void FollowAsCopy();
    void WriteParameters();
    void NoteAnimationState();
    bool HasParameter(const char* name);
    platform::Rigidbody* Body();

    platform::Ref<platform::Animator> m_Animator;
    bool m_AnimatorLookedUp = false;
    platform::Ref<platform::Rigidbody> m_Body;
    platform::Ref<platform::relay::NetworkView> m_View;
    bool m_ViewLookedUp = false;
    bool m_InAir = false;
    // Snaps whose in-air flag is not back yet, and the flag from before the first of them.
    int m_PendingSnaps = 0;
    bool m_InAirBeforeSnaps = false;
    bool m_MoveRequested = false;
    glm::vec3 m_MoveTarget{0.0f};
    Gait m_RequestedGait = Gait::Stand;
    Gait m_Gait = Gait::Stand;
    int32_t m_CurrentTag = 0;
    int32_t m_LastTag = 0;
    bool m_ActionStateEntered = false;
    bool m_MadeKinematicAsCopy = false;
};

}  // namespace FerroweAnimations
