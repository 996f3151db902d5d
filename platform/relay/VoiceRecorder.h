#pragma once

#include "platform/core/Behaviour.h"
#include "platform/relay/RelayStream.h"

namespace platform::relay {

// The microphone side of a networked voice object. On the owner it measures the (simulated) input
// and transmits while the switch is on; on the other clients it mirrors what the owner sends, which
// the voice speaker on the same object plays.
class VoiceRecorder : public Behaviour, public StreamObserver {
public:
    bool TransmitEnabled() const { return m_Transmit; }
    void SetTransmitEnabled(bool transmit) { m_Transmit = transmit; }
    // The simulated microphone level, 0 (silence) to 1; tests and the runner set it.
    void SetInputLevel(float level) { m_InputLevel = level; }
    // The current average amplitude of the input (of the received voice on remote copies).
    float AverageAmplitude() const { return m_InputLevel; }
    // On a remote copy: whether the owner is sending sound right now.
    bool RemoteIsTransmitting() const { return m_RemoteTransmitting; }

    void OnSerializeView(RelayStream& stream, NetworkView& view) override;

private:
    bool m_Transmit = true;
    float m_InputLevel = 0;
    bool m_RemoteTransmitting = false;
};

}  // namespace platform::relay
