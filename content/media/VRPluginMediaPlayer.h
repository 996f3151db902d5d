#pragma once

#include <string>
#include <vector>

#include "content/media/MediaPlayerIconPanel.h"
#include "content/media/VRMediaPlayer.h"
#include "platform/core/Ref.h"
#include "platform/media/VideoPlayer.h"

namespace tessel {

// The media player over the platform's video player on the same object. It translates the operations
// into player calls and keeps the play/pause icon of its control panels in step with the player.
class VRPluginMediaPlayer : public VRMediaPlayer {
public:
    static constexpr float kControlCheckPeriod = 0.1f;
    static inline const std::string kCheckControlReady = "CheckControlReady";
    static inline const std::string kCheckVideoReady = "CheckVideoReady";

    platform::Event<> OnVideoReady;
    platform::Event<> OnPlaybackCompleted;
    platform::Event<> OnError;
    platform::Event<> OnSeek;
    platform::Event<float> OnVolumeChanged;
    platform::Event<bool> OnMuteChanged;

    // The control panels whose play/pause icon follows this player (set by the scene).
    std::vector<platform::Ref<MediaPlayerIconPanel>> m_MediaPlayer;
    platform::Ref<platform::media::VideoPlayer> m_PluginPlayer;
    float _PercentBuffered = 0;
    bool _FinishedSettingScreen = false;
    // A path waiting for the player's control object.
    std::string _VideoToLoad;

    platform::EventToken AddOnVideoReady(Callback callback) override {
        return OnVideoReady.Add(std::move(callback));
    }
    void RemoveOnVideoReady(platform::EventToken token) override { OnVideoReady.Remove(token); }
    platform::EventToken AddOnPlaybackCompleted(Callback callback) override {
        return OnPlaybackCompleted.Add(std::move(callback));
    }
    void RemoveOnPlaybackCompleted(platform::EventToken token) override { OnPlaybackCompleted.Remove(token); }
    platform::EventToken AddOnError(Callback callback) override { return OnError.Add(std::move(callback)); }
    void RemoveOnError(platform::EventToken token) override { OnError.Remove(token); }
    platform::EventToken AddOnSeek(Callback callback) override { return OnSeek.Add(std::move(callback)); }
    void RemoveOnSeek(platform::EventToken token) override { OnSeek.Remove(token); }
    platform::EventToken AddOnVolumeChanged(VolumeCallback callback) override {
        return OnVolumeChanged.Add(std::move(callback));
    }
    void RemoveOnVolumeChanged(platform::EventToken token) override { OnVolumeChanged.Remove(token); }
    platform::EventToken AddOnMuteChanged(MuteCallback callback) override {
        return OnMuteChanged.Add(std::move(callback));
    }
    void RemoveOnMuteChanged(platform::EventToken token) override { OnMuteChanged.Remove(token); }

    void Play() override;
    void Pause() override;
    void TogglePause() override;
    void Stop() override;
    void SetVolume(float newVolume) override;
    void SeekTo(float timeInSeconds) override;
    void OffsetTimeBySeconds(float seconds) override;
    float GetTimeInSeconds() override;
    float GetBufferedPercent() override;
    float GetDuration() override;
    float GetAspectRatio() override;
    // Opens a path or URL with autoplay, or keeps it until the player's control object exists.
    // Paths outside the content folders are refused with a log line.
    void LoadPath(const std::string& path) override;
    void Mute() override;
    void UnMute() override;
    void ToggleMute() override;
    float GetPlaybackSpeed() override;
    void SetPlaybackSpeed(float newSpeed) override;
    int32_t GetAudioTrackList() override;
    void SetAudioTrack(int32_t i) override;
    MEDIAPLAYER_STATE GetCurrentState() override;

    // Opens the waiting path once the control object exists, then stops its repeating check.
    void CheckControlReady();
    // Plays a ready video and announces it (not started by the app itself).
    void CheckVideoReady();
    // The player's events. A kind outside 0..17 is an argument error (std::out_of_range naming "et").
    void OnVideoEvent(platform::media::VideoPlayer* player, platform::media::VideoEvent et,
                      int32_t errorCode);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::media::VideoControl* Control();
    void SetPlayIconOnPanels();
    void SetPauseIconOnPanels();

    platform::EventToken m_PlayerEventToken = 0;
};

}  // namespace tessel
