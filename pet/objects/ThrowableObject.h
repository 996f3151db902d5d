#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "pet/entry/SpawnableObjectDefinition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/routines/Routine.h"
#include "platform/text/EnumNames.h"
#include "toolkit/util/MinMaxFloatPair.h"

namespace platform {
class Collider;
class Rigidbody;
namespace relay {
class NetworkView;
struct CallInfo;
}  // namespace relay
}  // namespace platform

namespace FerroweAnimations {
class Zone;
}

namespace tessel {

class PlayerFacade;

// A carrot, a magic food or a fetch toy that the user throws for the rabbit. Only the device that
// controls the object runs its behaviour: it throws itself on its first physics step along the
// user's last swipe, flies under physics, is kept above the room's walkable surfaces, tells every
// peer when it first touches something (it is then available to the rabbits) and removes itself
// once its lifetime is over. The peers' copies float where the owner's copy is.
class ThrowableObject : public platform::Behaviour {
public:
    enum class ObjectState : int32_t {
        Default = 0,
        WaitingForThrow = 1,
        Thrown = 2,
        WaitingToSleep = 3,
        Available = 4,
        Landed = 5,
        Destroying = 6
    };

    static constexpr float kBoundsCheckInterval = 0.1f;
    static constexpr float kBoundsRayLength = 10.0f;
    static constexpr float kFirstBoundsCheckDelay = 0.25f;
    static constexpr float kMaxSwipeTurnRadians = 1.0f;
    static constexpr float kLifetimeRemovalSeconds = 0.1f;
    static constexpr float kRemovedScale = 0.2f;
    static constexpr float kShortestShrinkSeconds = 0.5f;
    static constexpr const char* kMeshLayerName = "AR Mesh";

    bool ResetRotationAfterComingToRest = true;
    // A throwable of this device entered or left the world (its kind).
    static inline platform::PerDevice<platform::Event<tessel::ObjectType>> OnThrowableAdded;
    static inline platform::PerDevice<platform::Event<tessel::ObjectType>> OnThrowableRemoved;
    float AutoDestroyDelaySeconds = 30.0f;
    double DestroyCheckTime = 0.0;
    double ThrownTime = 0.0;
    // Raised on every peer when the object becomes available.
    static inline platform::PerDevice<platform::Event<ThrowableObject*>> OnNewObjectAvailable;
    // Where the object is over the floor: the spot under it.
    static inline platform::PerDevice<platform::Event<ThrowableObject*, glm::vec3>> OnObjectFlyingThroughAir;
    platform::Ref<platform::Rigidbody> Body;
    Kettleforge::MinMaxFloatPair ThrowForce;
    // Radians.
    Kettleforge::MinMaxFloatPair ThrowAngle;
    tessel::ObjectType ObjectType = tessel::ObjectType::Unknown;
    platform::Ref<platform::Collider> Solid;
    platform::Ref<FerroweAnimations::Zone> Zone;
    platform::Ref<platform::Collider> ZoneTrigger;
    platform::Ref<platform::Collider> AlignCollider;
    platform::Ref<PlayerFacade> myPlayerFacade;
    bool AutoThrow = true;
    float MaxSenseDistance = 5.0f;
    bool isAvailable = false;
    platform::LayerMask meshLayer;
    std::array<platform::RaycastHit, 3> reuseableHits{};
    double lastBoundsCheckTime = 0.0;
    glm::vec3 lastInBoundsMeshPoint{std::numeric_limits<float>::infinity()};
    bool haveCheckedBoundsOnce = false;
    int32_t bumpCount = 0;
    int32_t checkCount = 0;

    ObjectState State() const { return state; }
    void SetState(ObjectState value);
    // Half the larger horizontal size of the zone trigger: the rabbit pursues from farther only.
    float ActionTriggerMinDist() const;
    double TimeSinceThrown() const;
    platform::Collider* PhysicsCollider();

    // Remote-call targets; only the owner of the object's view is obeyed.
    void ChangeAvailability(bool available);
    void DisablePhysics();
    void SetVisible(bool visible);
    void DestroyOverTime(float time);
    void Throw(const glm::vec3& direction, float speed);

    // This device's throwables of the kind.
    static std::vector<ThrowableObject*> GetLocalThrowablesOfType(tessel::ObjectType type);
    // This device's first throwable not yet thrown, or null.
    static ThrowableObject* GetLocalThrowableWaitingToLaunch();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnDestroy() override;

    // The step of each physics step on the controlling device, and the step of the object's
    // destruction; the fetch toy adds its own.
    virtual void PhysicsStep();
    virtual void DestructionStep();

    bool OwnedHere() const;
    PlayerFacade* MyPlayerFacade();
    platform::relay::NetworkView* View() const { return view.Get(); }

private:
    void AutoLaunch();
    // True when the lifetime is over and the object's removal began.
    bool LifetimeEnded();
    void KeepInBounds();
    platform::Routine RemoveAfter(float time);
    void ChangeAvailabilityCall(bool available, const platform::relay::CallInfo& info);
    void DisablePhysicsCall(const platform::relay::CallInfo& info);

    ObjectState state = ObjectState::Default;
    platform::Ref<platform::Collider> physicsCollider;
    platform::Ref<platform::relay::NetworkView> view;
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::ThrowableObject::ObjectState> {
    using State = tessel::ThrowableObject::ObjectState;
    static constexpr platform::EnumEntry<State> entries[] = {
        {State::Default, "Default"},      {State::WaitingForThrow, "WaitingForThrow"},
        {State::Thrown, "Thrown"},        {State::WaitingToSleep, "WaitingToSleep"},
        {State::Available, "Available"},  {State::Landed, "Landed"},
        {State::Destroying, "Destroying"}};
};
