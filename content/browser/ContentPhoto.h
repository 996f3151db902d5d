#pragma once

#include <cstdint>
#include <string>

#include "content/catalogue/ContentType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Renderer;
}

namespace tessel {

// A framed picture in the room showing the thumbnail of a catalogue video (or a fixed picture).
class ContentPhoto : public platform::Behaviour {
public:
    static constexpr int32_t kIgnoreRaycastLayer = 2;
    static constexpr float kRetrySeconds = 0.1f;

    // Scene-set fields.
    platform::Ref<platform::Renderer> m_Renderer;
    ContentType m_ContentType = ContentType::VrVideo;  // not used
    // A category of the VR videos and the entry whose thumbnail is shown.
    std::string m_ContentKey;
    int32_t m_ContentIndex = 0;
    float m_MeshAspectRatio = 1.0f;
    // Shown instead of a catalogue thumbnail when not empty.
    std::string m_HardcodedUrl;
    std::string m_CurrentPhotoUrl;

    // Waits for the VR videos of the catalogue, then loads the picture once.
    void RepeatSetupVideos();
    // Our HTTP client keeps no cache, so there is nothing to clear.
    void ClearCache() {}

protected:
    void Start() override;
};

}  // namespace tessel
