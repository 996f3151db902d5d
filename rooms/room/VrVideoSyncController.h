#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/media/VideoEvent.h"
#include "platform/relay/RelayTypes.h"

namespace platform::media {
class VideoPlayer;
}
namespace platform::relay {
struct Player;
}

namespace tessel {

class ApiVideo;

// Each user's own VR video, as that user's player properties: the video, its play state, the last
// seek and the playing time (milliseconds), the time sent four times a second while it plays.
// Another user can join the video and then follows the first user's playback as its leader.
class VrVideoSyncController : public SceneSingleton<VrVideoSyncController> {
public:
    static constexpr const char* CurrentVrVideoJsonKey = "CurrentVrVideoJson";
    static constexpr const char* CurrentVrVideoPlayerStateKey = "CurrentVrVideoPlayerState";
    static constexpr const char* CurrentVrVideoSeekTimeKey = "CurrentVrVideoSeekTime";
    static constexpr const char* CurrentVrVideoTimeKey = "CurrentVrVideoTime";
    static constexpr const char* kTimeSender = "SendVrVideoTime";
    static constexpr int32_t kNoLeader = -1;

    // The actor number of the player whose VR video this user follows; -1 for none.
    static inline platform::PerDevice<int32_t> LeaderId{kNoLeader};

    // The VR video player object and its media player, set by that object when it starts.
    VideoPlayerView* m_VideoPlayerController = nullptr;
    platform::Ref<platform::media::VideoPlayer> m_MediaPlayer;
    // Every write is this one table, emptied first.
    platform::relay::Value _PhotonHashTable = platform::relay::Value::object();

    // The VR player object hands over itself and its media player when it starts.
    void SetPlayer(platform::media::VideoPlayer* mediaPlayer, VideoPlayerView* player);
    // The user's VR video started in `player` (video none: a video without a record).
    void SetVrVideoForSelf(const ApiVideo* video, VideoPlayerView* player);
    // The user left the VR video.
    void ClearVrVideoForSelf();
    // Follows that player's VR video: it becomes the leader, and the same video starts here.
    void JoinUserInVideo(int32_t actorNumber, const ApiVideo& video);
    // Ends following; the control panel may show its interface again.
    void StopSync();
    // Seeks to the leader's last sent time, when the leader is in the room and has sent one.
    void SeekToLeader();
    void SetPlayForNetwork();
    void SetPauseForNetwork();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMediaPlayerEvent(platform::media::VideoPlayer* player, platform::media::VideoEvent event,
                            int32_t errorCode);
    void OnPlayerPropertiesChanged(const platform::relay::Player& player,
                                   const platform::relay::Value& changes);
    void OnPlayerLeftRoom(const platform::relay::Player& player);
    void ListenTo(platform::media::VideoPlayer* mediaPlayer, MediaPlayerControlsView* panel);
    void RestartTimeSender();
    void StopTimeSender();
    void SendVrVideoTime();
    void SeekTo(float milliseconds);
    void WritePlayerProperties(const platform::relay::Value& changes);
    MediaPlayerControlsView* Panel() const;

    // What this controller listens to: one subscription per media player and panel.
    platform::Ref<platform::media::VideoPlayer> m_ListenedPlayer;
    platform::EventToken m_PlayerEventToken = 0;
    MediaPlayerControlsView* m_ListenedPanel = nullptr;
    // Installed behind VrVideoSyncView while the controller lives.
    std::shared_ptr<VrVideoSyncView> m_View;
    SeamInstall<VrVideoSyncView> m_Install{*this};
};

}  // namespace tessel
