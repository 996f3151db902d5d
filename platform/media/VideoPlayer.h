#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/media/VideoControl.h"
#include "platform/media/VideoPlayback.h"

namespace platform {
class Renderer;
class Texture;
}  // namespace platform

namespace platform::media {

// A video player component: decodes a file or URL into RGBA pictures and plays on the device's
// clock. Like a native player it needs a few frames to set itself up: Control() is null until then,
// while OpenMedia on the player itself can be called at any time.
// The screens it drives show its picture: each frame in which a new picture is decoded, the one
// frame texture takes it (the decoded picture itself, not a copy) and every screen's material has
// that texture as its main texture. Without a picture (nothing open, or the video failed) each screen
// gets back the texture it had.
class VideoPlayer : public Behaviour {
public:
    static constexpr int kFramesUntilControl = 3;

    // (player, event, error code); raised on the main thread.
    Event<VideoPlayer*, VideoEvent, int32_t> OnEvent;

    void OpenMedia(const std::string& pathOrUrl, bool autoplay);
    VideoControl* Control() { return m_Control.get(); }

    int64_t DurationMs() const { return m_Playback.DurationMs(); }
    int32_t VideoWidth() const { return m_Playback.Width(); }
    int32_t VideoHeight() const { return m_Playback.Height(); }
    int32_t AudioTrackCount() const { return m_Playback.AudioTrackCount(); }
    const MediaInfo& Info() const { return m_Playback.Info(); }
    // Our pictures are stored top row first, so they never need flipping.
    bool RequiresVerticalFlip() const { return false; }
    bool AutoStart() const { return m_AutoStart; }
    void SetAutoStart(bool autoStart) { m_AutoStart = autoStart; }

    // The decoded picture at the current time.
    const Image* CurrentFrame() { return m_Playback.CurrentFrame(); }
    VideoPlayback& Playback() { return m_Playback; }

    // Renderers whose material shows the video; a screen is driven until it is removed or gone.
    void AddScreen(Renderer* screen);
    void RemoveScreen(Renderer* screen);
    // The texture the screens show; null until the first picture is decoded.
    const std::shared_ptr<Texture>& FrameTexture() const { return m_FrameTexture; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct DrivenScreen {
        Ref<Renderer> renderer;
        std::shared_ptr<Texture> ownTexture;
    };

    void RefreshScreens();
    void ShowOnScreens(const std::shared_ptr<Texture>& texture);

    VideoPlayback m_Playback;
    std::vector<DrivenScreen> m_Screens;
    std::shared_ptr<Texture> m_FrameTexture;
    // The picture the frame texture shows now.
    std::shared_ptr<const Image> m_ShownFrame;
    bool m_ShowingFrame = false;
    std::unique_ptr<VideoControl> m_Control;
    bool m_AutoStart = false;
    int m_FramesSeen = 0;
};

}  // namespace platform::media
