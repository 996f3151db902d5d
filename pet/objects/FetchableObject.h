#pragma once

#include "pet/objects/ThrowableObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace tessel {

class QuibblyRabbit;

// A throwable the rabbit can pick up and bring back: a fetch toy, or a carrot. When the user's own
// rabbit touches it a little while after the throw, it hides on every device while the rabbit shows
// a copy in its mouth; once delivered to the user it is removed, and the rabbit drops its copy.
class FetchableObject : public ThrowableObject {
public:
    static constexpr float minimumTimeBeforeFetch = 2.0f;
    static constexpr float kRemovalAfterDelivery = 2.0f;

    platform::Ref<platform::Collider> FetchCollider;
    platform::Ref<platform::Rigidbody> body;
    platform::Ref<QuibblyRabbit> rabbitThatPickedMeUp;
    bool pickedUp = false;

    // Called by the rabbit that takes it.
    void OnPickedUp(QuibblyRabbit* rabbit);
    // Remote-call target: hidden, untouchable and weightless; only the owner of the view is obeyed.
    void EnterPickedUpState();
    // Called by the rabbit when it reached the user; a second call changes nothing.
    void OnDelivered();

protected:
    void Awake() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerStay(platform::Collider* other) override;
    void DestructionStep() override;

private:
    void HandOverTo(platform::Collider* other);
    void EnterPickedUpStateCall(const platform::relay::CallInfo& info);
    void ShowInItsOwnersRabbits();
    platform::Routine RemoveAfterDelivery();
};

}  // namespace tessel
