/*
 * Reports a voice as playing when the speaker is active, the object belongs to another client, and
 * its recorder last read that the owner is transmitting.
 */
#include "platform/relay/VoiceSpeaker.h"

#include "platform/core/Entity.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/VoiceRecorder.h"

namespace platform::relay {

bool VoiceSpeaker::IsPlaying() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    auto* view = GetComponent<NetworkView>();
    auto* recorder = GetComponent<VoiceRecorder>();
    return view && recorder && !view->IsMine() && recorder->RemoteIsTransmitting();
}

}  // namespace platform::relay
