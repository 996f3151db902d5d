#include "platform/media/VideoPlayer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform::media {

void VideoPlayer::Awake() {
    m_Playback.SetEventHandler(
        [this](VideoEvent event, int32_t error) { OnEvent.Invoke(this, event, error); });
}

void VideoPlayer::OpenMedia(const std::string& pathOrUrl, bool autoplay) {
    m_Playback.Open(pathOrUrl, autoplay);
}

void VideoPlayer::Update() {
    if (!m_Control && ++m_FramesSeen >= kFramesUntilControl) {
        m_Control = std::make_unique<VideoControl>(m_Playback, m_AutoStart);
        OnEvent.Invoke(this, VideoEvent::ControlReady, 0);
    }
    m_Playback.Advance(Time::DeltaTime());
    RefreshScreens();
}

void VideoPlayer::AddScreen(Renderer* screen) {
    if (!screen) {
        return;
    }
    std::shared_ptr<Material> material = screen->SharedMaterial();
    m_Screens.push_back({Ref<Renderer>(screen), material ? material->MainTexture() : nullptr});
    if (m_ShowingFrame && material) {
        material->SetMainTexture(m_FrameTexture);
    }
}

void VideoPlayer::RemoveScreen(Renderer* screen) {
    auto driven = std::find_if(m_Screens.begin(), m_Screens.end(),
                               [screen](const DrivenScreen& s) { return s.renderer.Raw() == screen; });
    if (driven == m_Screens.end()) {
        return;
    }
    if (Renderer* renderer = driven->renderer.Get(); renderer && renderer->SharedMaterial()) {
        renderer->SharedMaterial()->SetMainTexture(driven->ownTexture);
    }
    m_Screens.erase(driven);
}

// Decodes only for screens someone can see; a hidden screen catches up when it is shown again.
void VideoPlayer::RefreshScreens() {
    std::erase_if(m_Screens, [](const DrivenScreen& screen) { return !screen.renderer; });
    if (std::none_of(m_Screens.begin(), m_Screens.end(),
                     [](const DrivenScreen& screen) { return screen.renderer->IsShown(); })) {
        return;
    }
    std::shared_ptr<const Image> frame = m_Playback.CurrentSharedFrame();
    if (!frame) {
        if (m_ShowingFrame) {
            ShowOnScreens(nullptr);
        }
        m_ShownFrame.reset();
        return;
    }
    if (frame == m_ShownFrame && m_ShowingFrame) {
        return;
    }
    if (!m_FrameTexture) {
        m_FrameTexture = std::make_shared<Texture>(0, 0);
        m_FrameTexture->name = "VideoFrame";
    }
    m_FrameTexture->LoadImage(frame);
    m_ShownFrame = std::move(frame);
    if (!m_ShowingFrame) {
        ShowOnScreens(m_FrameTexture);
    }
}

// Null gives every screen its own texture back.
void VideoPlayer::ShowOnScreens(const std::shared_ptr<Texture>& texture) {
    m_ShowingFrame = texture != nullptr;
    for (const DrivenScreen& screen : m_Screens) {
        if (std::shared_ptr<Material> material = screen.renderer->SharedMaterial()) {
            material->SetMainTexture(texture ? texture : screen.ownTexture);
        }
    }
}

void VideoPlayer::OnDestroy() {
    m_Playback.SetEventHandler({});
    m_Playback.Close();
    for (const DrivenScreen& screen : m_Screens) {
        if (Renderer* renderer = screen.renderer.Get(); renderer && renderer->SharedMaterial()) {
            renderer->SharedMaterial()->SetMainTexture(screen.ownTexture);
        }
    }
    m_Screens.clear();
}

}  // namespace platform::media
