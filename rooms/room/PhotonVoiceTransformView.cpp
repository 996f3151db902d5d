/*
 * Sends the object's world position when writing and applies a received one at once, without
 * smoothing; an update that yields no position leaves the object where it is.
 */
#include "rooms/room/PhotonVoiceTransformView.h"

#include "platform/core/Entity.h"

namespace tessel {

void PhotonVoiceTransformView::OnSerializeView(platform::relay::RelayStream& stream,
                                               platform::relay::NetworkView&) {
    if (stream.IsWriting()) {
        stream.Send(entity()->Position());
    } else if (auto position = stream.Receive<glm::vec3>()) {
        entity()->SetPosition(*position);
    }
}

}  // namespace tessel
