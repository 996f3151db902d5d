/*
 * Sets the interface through which callers load, play, seek and mute a video without depending on
 * the plugin behind it. Callers register callbacks and keep the returned tokens, since the Remove
 * methods take a token and not the callback. Calls can come before the player is able to act:
 * VRPluginMediaPlayer then returns fallback values from its getters, and its LoadPath holds the
 * path until it can be opened.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/SceneSingleton.h"
#include "content/media/MediaPlayerTypes.h"
#include "platform/core/Event.h"

namespace tessel {

// The media player every video of the home app is driven through: six events and the playback
// operations. Implementations keep their own callback lists.
class VRMediaPlayer : public SceneSingleton<VRMediaPlayer> {
public:
    using Callback = std::function<void()>;
    using VolumeCallback = std::function<void(float)>;
    using MuteCallback = std::function<void(bool)>;

    // Adding returns a token that removes the callback again.
    virtual platform::EventToken AddOnVideoReady(Callback callback) = 0;
    virtual void RemoveOnVideoReady(platform::EventToken token) = 0;
    virtual platform::EventToken AddOnPlaybackCompleted(Callback callback) = 0;
    virtual void RemoveOnPlaybackCompleted(platform::EventToken token) = 0;
    virtual platform::EventToken AddOnError(Callback callback) = 0;
    virtual void RemoveOnError(platform::EventToken token) = 0;
    virtual platform::EventToken AddOnSeek(Callback callback) = 0;
    virtual void RemoveOnSeek(platform::EventToken token) = 0;
    virtual platform::EventToken AddOnVolumeChanged(VolumeCallback callback) = 0;
    virtual void RemoveOnVolumeChanged(platform::EventToken token) = 0;
    virtual platform::EventToken AddOnMuteChanged(MuteCallback callback) = 0;
    virtual void RemoveOnMuteChanged(platform::EventToken token) = 0;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void TogglePause() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float newVolume) = 0;
    virtual void SeekTo(float timeInSeconds) = 0;
    // Relative to the current time: at 12.5 s, an offset of -10 makes VRPluginMediaPlayer seek to
    // 2.5 s.
    virtual void OffsetTimeBySeconds(float seconds) = 0;
    virtual float GetTimeInSeconds() = 0;
    virtual float GetBufferedPercent() = 0;
    virtual float GetDuration() = 0;
    // Width over height; VRPluginMediaPlayer returns 0 while the height is 0, so check before
    // dividing by it.
    virtual float GetAspectRatio() = 0;
    virtual void LoadPath(const std::string& path) = 0;
    virtual void Mute() = 0;
    virtual void UnMute() = 0;
    virtual void ToggleMute() = 0;
    virtual float GetPlaybackSpeed() = 0;
    virtual void SetPlaybackSpeed(float newSpeed) = 0;
    virtual int32_t GetAudioTrackList() = 0;
    virtual void SetAudioTrack(int32_t i) = 0;
    // VRPluginMediaPlayer reports just NOT_READY, READY, PLAYING and PAUSED; completion and errors
    // are told through the events instead.
    virtual MEDIAPLAYER_STATE GetCurrentState() = 0;
};

}  // namespace tessel
