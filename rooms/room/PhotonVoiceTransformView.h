#pragma once

#include "platform/core/Behaviour.h"
#include "platform/relay/RelayStream.h"

namespace tessel {

// Shares the voice object's world position, so the others hear the voice where its speaker sits.
class PhotonVoiceTransformView : public platform::Behaviour, public platform::relay::StreamObserver {
public:
    void OnSerializeView(platform::relay::RelayStream& stream, platform::relay::NetworkView& view) override;
};

}  // namespace tessel
