#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace platform::media {
class VideoPlayer;
}

namespace tessel {

// A development aid: a click plays one file of the device content folder on a media player.
class FlatVideoButton : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    static constexpr const char* kVideoFolder = "/storage/emulated/0/MIRT/";

    // Set by the scene.
    platform::Ref<platform::media::VideoPlayer> m_MediaPlayer;
    std::string m_VideoPath;

    void OnPointerClick(platform::events::PointerEventData& eventData) override;
};

}  // namespace tessel
