#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/media/VideoControl.h"
#include "platform/media/VideoPlayback.h"

namespace platform::media {

// A video player component: decodes a file or URL into RGBA pictures and plays on the device's
// clock. Like a native player it needs a few frames to set itself up: Control() is null until then,
// while OpenMedia on the player itself can be called at any time.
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

    // The decoded picture at the current time (for screenshots and the photo sphere).
    const Image* CurrentFrame() { return m_Playback.CurrentFrame(); }
    VideoPlayback& Playback() { return m_Playback; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    VideoPlayback m_Playback;
    std::unique_ptr<VideoControl> m_Control;
    bool m_AutoStart = false;
    int m_FramesSeen = 0;
};

}  // namespace platform::media
