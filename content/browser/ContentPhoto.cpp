/*
 * Start begins a repeating check, unless local files are in use, and the first check that finds
 * the VR-video table ends the repetition and tries to load one picture onto the renderer.
 */
#include "content/browser/ContentPhoto.h"

#include <string>

#include "app/BuildManager.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/portal/WallPhoto.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"

namespace tessel {

void ContentPhoto::Start() {
    if (BuildManager::IsUsingLocalFiles()) {
        entity()->SetLayer(kIgnoreRaycastLayer);
        return;
    }
    InvokeRepeating("RepeatSetupVideos", kRetrySeconds, kRetrySeconds, [this] { RepeatSetupVideos(); });
}

void ContentPhoto::RepeatSetupVideos() {
    const auto& table = *PlatformContentController::VrVideos;
    if (!table) {
        return;
    }
    // Cancelled before the lookup, so a missing entry logs one error and is not tried again. A
    // fixed URL waits for the table as well.
    CancelInvoke("RepeatSetupVideos");
    std::string url = m_HardcodedUrl;
    if (url.empty()) {
        const std::vector<ApiVideoPtr>* videos = table->Find(m_ContentKey);
        // A null entry counts as missing; with one video, only index 0 passes.
        if (!videos || m_ContentIndex < 0 || static_cast<size_t>(m_ContentIndex) >= videos->size() ||
            !(*videos)[static_cast<size_t>(m_ContentIndex)]) {
            platform::Log::Error("Content photo " + entity()->Name() + ": no VR video " +
                                 std::to_string(m_ContentIndex) + " in category \"" + m_ContentKey + "\"");
            return;
        }
        url = (*videos)[static_cast<size_t>(m_ContentIndex)]->ThumbnailPath();
        m_CurrentPhotoUrl = url;
    }
    WallPhoto::LoadPhotoIntoRenderer(url, m_Renderer, m_MeshAspectRatio, {}, {}, nullptr, 0.0f);
}

}  // namespace tessel
