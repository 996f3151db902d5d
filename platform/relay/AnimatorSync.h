#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/relay/RelayStream.h"

namespace platform {
class Animator;
}

namespace platform::relay {

// Shares an animator's play from its object's owner with the other clients at the serialisation
// rate: the state being played, then the int and bool parameters (and, when asked, the float ones)
// in the controller's order.
// A copy plays the owner's state when it differs from its own (from the start of the state) and
// takes the parameters. Owner and copies are expected to share one controller; items that do not
// fit the copy's controller are left unread.
class AnimatorSync : public Behaviour, public StreamObserver {
public:
    // The animator to share; the first one on the object or below it when not set.
    Ref<Animator> m_Animator;
    bool m_SynchronizeParameters = true;
    // Floats too (a locomotion speed a copy's transitions depend on); owner and copies must agree.
    bool m_SynchronizeFloatParameters = false;

    void OnSerializeView(RelayStream& stream, NetworkView& view) override;
    bool ReceivedUpdate() const { return m_Received; }

private:
    Animator* Shared();
    void Write(RelayStream& stream, Animator& animator);
    void Read(RelayStream& stream, Animator& animator);

    bool m_Received = false;
};

}  // namespace platform::relay
