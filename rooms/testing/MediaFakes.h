#pragma once

#include <optional>
#include <string>

#include "app/seams/AppSeams.h"
#include "platform/core/Ref.h"
#include "platform/media/VideoPlayer.h"
#include "rooms/testing/CallRecorder.h"

namespace tessel::testing {

// A screen of the fixture's home scene: a real media player and the test video it plays.
class FakeScreen {
public:
    // The screen's player and the file it plays (the fixture's home scene attaches them on load).
    void Attach(platform::media::VideoPlayer* player, std::string videoFile);

protected:
    // Null while no player is attached (or after it was destroyed).
    platform::media::VideoPlayback* Playback() const;
    float PlayerSeconds() const;
    void PlayerPlay(bool play);

    platform::Ref<platform::media::VideoPlayer> m_Player;
    std::string m_File;
};

// The TV and the porch TV over a real media player of the fixture's home scene: whatever video it is
// given, the player plays the fixture's test video, so its time advances with the device's clock.
class FakeTv : public EntertainmentCenterView, public FakeScreen, public CallRecorder {
public:
    std::optional<std::string> m_CurrentVideo() const override { return m_Video; }
    platform::media::VideoPlayer* m_MediaPlayer() const override { return m_Player.Get(); }
    float GetVideoTimeInSeconds() const override;
    bool IsPlaying() const;
    bool ShowsPorchVideo() const { return m_Video && m_Porch; }

    void PlayVideo(const std::string& videoJson, bool autoplay, bool raiseEvent, bool porch,
                   float startTimeSeconds) override;
    void PlayFamilyVideo(const std::string& videoJson, bool autoplay, float startTimeSeconds,
                         bool raiseEvent) override;
    void SetCategory(const std::string& categoryKey) override { Record("SetCategory " + categoryKey); }
    bool CurrentVideoIsAbsentOrPorchVideo() const override { return !m_Video || m_Porch; }
    void ManagePorchTv(bool shouldUsePorchTv) override;
    void PlayTvVideo() override;

    // The control panel, as the user clicks it: the player follows, then the event is raised.
    void ClickPlay();
    void ClickPause();
    // Seeks to `fraction` of the video's length and raises m_OnVideoSeek with the seconds.
    void ClickSeek(float fraction);

private:
    std::optional<std::string> m_Video;
    bool m_Porch = false;
};

// The VR video player and its control panel over a real media player, playing the fixture's test
// video. The fake position controller starts and stops it as the user enters and leaves a VR video.
// Like the real player it hands itself and its media player to the scene's VR video synchronisation
// when it starts, and seeks to the leader's time when its video's metadata is ready while the user
// follows one; its panel ends following when its interface opens unblocked.
class FakeVrPlayer : public VideoPlayerView,
                     public MediaPlayerControlsView,
                     public FakeScreen,
                     public CallRecorder {
public:
    bool CurrentlyPlayingVideo() const override { return m_Video.has_value(); }
    platform::media::VideoPlayer* m_MediaPlayer() const override { return m_Player.Get(); }
    MediaPlayerControlsView* m_MediaPlayerControls() const override {
        return const_cast<FakeVrPlayer*>(this);
    }
    void HideInterface() override { Record("HideInterface"); }
    bool m_PreventShowInterfaceForMultiplayer() const override { return m_PreventInterface; }
    void SetPreventShowInterfaceForMultiplayer(bool prevent) override { m_PreventInterface = prevent; }

    // The video shown, none outside the player.
    const std::optional<std::string>& Video() const { return m_Video; }
    float TimeInSeconds() const;
    // Also listens to the player's metadata (the fixture's home scene attaches it on load).
    void Attach(platform::media::VideoPlayer* player, std::string videoFile);
    void Start(const std::string& videoJson);
    void Stop();
    void ClickPlay();
    void ClickPause();
    // The user opens the panel's interface: refused (false) while it is locked for following.
    bool OpenInterface();

private:
    std::optional<std::string> m_Video;
    bool m_PreventInterface = false;
};

}  // namespace tessel::testing
