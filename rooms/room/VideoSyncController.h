#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/position/UserPosition.h"
#include "app/seams/AppSeams.h"
#include "content/catalogue/ApiVideo.h"
#include "platform/core/Behaviour.h"
#include "platform/relay/RelayTypes.h"

namespace platform::media {
class VideoControl;
}

namespace tessel {

// Keeps the TV of the entertainment area and the porch TV of the health area showing the same video
// for everyone in the shared room. The video, its play state, the last seek and the playing time are
// room properties, four per screen; times are seconds. The client whose user last started or resumed
// a video sends its playing time four times a second, which is where a user walking up to the TV
// later starts watching.
class VideoSyncController : public platform::Behaviour {
public:
    using UserPosition = Position::UserPosition;

    static constexpr const char* CurrentVideoJsonKey = "CurrentVideoJson";
    static constexpr const char* CurrentVideoPlayerStateKey = "CurrentVideoPlayerState";
    static constexpr const char* CurrentVideoSeekTimeKey = "CurrentVideoSeekTime";
    static constexpr const char* CurrentVideoTimeKey = "CurrentVideoTime";
    static constexpr const char* CurrentPorchVideoJsonKey = "CurrentPorchVideoJson";
    static constexpr const char* CurrentPorchVideoPlayerStateKey = "CurrentPorchVideoPlayerState";
    static constexpr const char* CurrentPorchVideoSeekTimeKey = "CurrentPorchVideoSeekTime";
    static constexpr const char* CurrentPorchVideoTimeKey = "CurrentPorchVideoTime";
    // A TV already showing the room's video is sought only when it is further off than this (seconds).
    static constexpr float SEEK_THRESHOLD = 4.0f;
    static constexpr const char* kTimeSender = "SendVideoTime";

    // The four keys of one screen.
    struct ScreenKeys {
        const char* json;
        const char* playerState;
        const char* seekTime;
        const char* time;
    };
    static const ScreenKeys& KeysOf(bool porch);

    // The TV and the position controller, taken when the component starts.
    EntertainmentCenterView* m_EntertainmentController = nullptr;
    PositionControllerView* m_PositionController = nullptr;
    // Every write is this one table, emptied first.
    platform::relay::Value _PhotonHashTable = platform::relay::Value::object();

    // Empties "CurrentPorchVideoJson" (only in a relay room).
    void ClearPorchVideo();
    // The TV's media player (its control), null until the TV has a ready player.
    platform::media::VideoControl* m_MediaPlayer() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The TV's events.
    void OnVideoStarted(std::string videoJson, bool autoplay);
    void OnVideoPlay();
    void OnVideoPaused();
    void OnVideoSeek(float seconds);
    void OnPorchVideoClosed();
    void OnPositionChanged(UserPosition position, int32_t seat);
    void OnRoomPropertiesChanged(const platform::relay::Value& changes);

    void RestartTimeSender();
    void StopTimeSender();
    void SendVideoTime();
    // Another client started a video, or resumed one, on the screen this client sends the time of.
    void StopTimeSenderForOthersPlayback(const platform::relay::Value& changes);
    void ApplyPlayerState(const platform::relay::Value& changes, const ScreenKeys& keys);
    void ApplySeekTime(const platform::relay::Value& changes, const ScreenKeys& keys);
    // Starts (or catches up with) the video of the screen where the user is.
    void StartVideoFromRoom();

    // The video on a TV now; none for none (or one whose text cannot be read).
    std::optional<ApiVideo> CurrentVideo() const;
    // One write of the table; false outside a relay room.
    bool WriteRoomProperties(const platform::relay::Value& changes);
    void WriteState(bool porch, bool playing);

    std::shared_ptr<VideoSyncView> m_View;
    SeamInstall<VideoSyncView> m_Install{*this};
    EntertainmentCenterView* m_SubscribedTv = nullptr;
    PositionControllerView* m_SubscribedPosition = nullptr;
    // Set while this client's own write runs its own properties-changed callback.
    bool m_WritingOwnChange = false;
};

}  // namespace tessel
