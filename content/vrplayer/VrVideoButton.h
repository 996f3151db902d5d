#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class DownloadPanel;

// The older room button that opens a separate VR video scene: a video that still needs its download
// shows the download panel, and a click while standing at the travel place either downloads it or,
// once it is there, fades out and opens the player scene.
class VrVideoButton : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    static constexpr const char* kPlayerScene = "VRVideoPlayer";
    static inline const std::string EditorBasePath = "/home/developer/MIRT/";
    static inline const std::string AndroidBasePath = "/storage/emulated/0/MIRT/";

    // Scene-set.
    std::string m_VideoPath;
    platform::Ref<DownloadPanel> m_AssociatedDownloadPanel;
    bool NeedsDownload = false;

    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void DownloadCompleted();
};

}  // namespace tessel
