#pragma once

#include "platform/core/Behaviour.h"
#include "platform/relay/RelayStream.h"

namespace platform::relay {

// Shares an object's local position, rotation and scale from its owner with the other clients at
// the serialisation rate. Received values are applied when they arrive (no smoothing).
class TransformSync : public Behaviour, public StreamObserver {
public:
    bool m_SynchronizePosition = true;
    bool m_SynchronizeRotation = true;
    bool m_SynchronizeScale = false;

    void OnSerializeView(RelayStream& stream, NetworkView& view) override;
    bool ReceivedUpdate() const { return m_Received; }

private:
    bool m_Received = false;
};

}  // namespace platform::relay
