/*
 * Puts the video player's current picture on a list of screens by way of one shared texture.
 * LateUpdate fetches the picture and loads it into that texture; ShowOnScreens switches the
 * materials only when showing starts or stops. The entry made by AddScreen remembers the
 * material's earlier texture, which RemoveScreen, OnDestroy or the loss of the picture puts back.
 */
#include "platform/render/VideoScreens.h"

#include <algorithm>

#include "platform/media/VideoPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

void VideoScreens::AddScreen(Renderer* screen) {
    if (!screen) {
        return;
    }
    std::shared_ptr<Material> material = screen->SharedMaterial();
    // The screen's own texture has to be noted before the frame texture replaces it below, or
    // there would be nothing to give back.
    m_Screens.push_back({Ref<Renderer>(screen), material ? material->MainTexture() : nullptr});
    if (m_ShowingFrame && material) {
        material->SetMainTexture(m_FrameTexture);
    }
}

void VideoScreens::RemoveScreen(Renderer* screen) {
    auto driven = std::find_if(m_Screens.begin(), m_Screens.end(),
                               [screen](const Screen& s) { return s.renderer.Raw() == screen; });
    if (driven == m_Screens.end()) {
        return;
    }
    if (Renderer* renderer = driven->renderer.Get(); renderer && renderer->SharedMaterial()) {
        renderer->SharedMaterial()->SetMainTexture(driven->ownTexture);
    }
    m_Screens.erase(driven);
}

media::VideoPlayer* VideoScreens::Player() {
    return GetComponent<media::VideoPlayer>();
}

void VideoScreens::LateUpdate() {
    // Entries whose renderer is gone must be removed first, because the code below dereferences
    // the renderers unchecked.
    std::erase_if(m_Screens, [](const Screen& screen) { return !screen.renderer; });
    media::VideoPlayer* player = Player();
    // With no shown screen the player isn't asked for a frame at all.
    if (!player || std::none_of(m_Screens.begin(), m_Screens.end(),
                                [](const Screen& screen) { return screen.renderer->IsShown(); })) {
        return;
    }
    std::shared_ptr<const media::Image> frame = player->Playback().CurrentSharedFrame();
    if (!frame) {
        if (m_ShowingFrame) {
            ShowOnScreens(nullptr);
        }
        m_ShownFrame.reset();
        return;
    }
    // Comparing pointers is enough to spot an unchanged picture: m_ShownFrame keeps the old one
    // alive, so a new picture can't reuse its address.
    if (frame == m_ShownFrame && m_ShowingFrame) {
        return;
    }
    if (!m_FrameTexture) {
        m_FrameTexture = std::make_shared<Texture>(0, 0);
        m_FrameTexture->name = "VideoFrame";
    }
    m_FrameTexture->LoadImage(frame);
    m_ShownFrame = std::move(frame);
    // Materials already hold the frame texture after the first picture, so later pictures reach
    // them through LoadImage alone.
    if (!m_ShowingFrame) {
        ShowOnScreens(m_FrameTexture);
    }
}

// Null gives every screen its own texture back.
void VideoScreens::ShowOnScreens(const std::shared_ptr<Texture>& texture) {
    // AddScreen reads this flag to decide whether a newly added screen should join in at once.
    m_ShowingFrame = texture != nullptr;
    for (const Screen& screen : m_Screens) {
        if (std::shared_ptr<Material> material = screen.renderer->SharedMaterial()) {
            material->SetMainTexture(texture ? texture : screen.ownTexture);
        }
    }
}

void VideoScreens::OnDestroy() {
    for (const Screen& screen : m_Screens) {
        if (Renderer* renderer = screen.renderer.Get(); renderer && renderer->SharedMaterial()) {
            renderer->SharedMaterial()->SetMainTexture(screen.ownTexture);
        }
    }
    m_Screens.clear();
}

}  // namespace platform
