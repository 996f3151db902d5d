/*
 * Sends whether the owner is audible and then its input level; a reader takes them in that order
 * and treats a missing value as silence.
 */
#include "platform/relay/VoiceRecorder.h"

namespace platform::relay {

void VoiceRecorder::OnSerializeView(RelayStream& stream, NetworkView& /*view*/) {
    if (stream.IsWriting()) {
        stream.Send(m_Transmit && m_InputLevel > 0);
        stream.Send(m_InputLevel);
        return;
    }
    m_RemoteTransmitting = stream.Receive<bool>().value_or(false);
    m_InputLevel = stream.Receive<float>().value_or(0.0f);
}

}  // namespace platform::relay
