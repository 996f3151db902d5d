/*
 * Carries the local TV's events out to the room as property writes, and turns property changes
 * from other clients back into calls on the local TV. Outgoing events pass through
 * WriteRoomProperties, and a repeating invocation adds the playing time between them. Incoming
 * changes enter at OnRoomPropertiesChanged, while a change of position goes straight to
 * StartVideoFromRoom, which reads the room's stored properties. m_WritingOwnChange keeps the two
 * directions apart. Start has to run before any of this works, because it takes the TV view and
 * adds the listeners.
 */
#include "rooms/room/VideoSyncController.h"

#include <cmath>

#include "content/media/MediaPlayerTypes.h"
#include "home/TesselPositionController.h"
#include "platform/media/VideoControl.h"
#include "platform/media/VideoPlayer.h"
#include "platform/relay/RelayClient.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/room/PeerValues.h"
#include "rooms/room/TimeSender.h"

namespace tessel {

namespace {

using PeerValues::Find;
using PeerValues::FloatOf;
using PeerValues::Int32Of;
using PeerValues::TextOf;
using platform::relay::Value;
using Position::TesselPositionController;
using Position::UserPosition;
constexpr auto LogIgnored = PeerValues::LogIgnoredRoomValue;

// The initialisers follow the field order of ScreenKeys: json, playerState, seekTime, time. All
// four are plain strings, so two swapped entries would still compile and mix up the values in the
// room.
constexpr VideoSyncController::ScreenKeys kMainTvKeys{
    VideoSyncController::CurrentVideoJsonKey, VideoSyncController::CurrentVideoPlayerStateKey,
    VideoSyncController::CurrentVideoSeekTimeKey, VideoSyncController::CurrentVideoTimeKey};
constexpr VideoSyncController::ScreenKeys kPorchTvKeys{
    VideoSyncController::CurrentPorchVideoJsonKey, VideoSyncController::CurrentPorchVideoPlayerStateKey,
    VideoSyncController::CurrentPorchVideoSeekTimeKey, VideoSyncController::CurrentPorchVideoTimeKey};

// The enum values are stored in the room as plain numbers and compared with what other clients
// stored, so clients sharing a room must agree on them.
constexpr int32_t kPlaying = static_cast<int32_t>(MEDIAPLAYER_STATE::PLAYING);
constexpr int32_t kPaused = static_cast<int32_t>(MEDIAPLAYER_STATE::PAUSED);
// Equals neither state above, so a state that could not be read leads to neither Play nor Pause in
// ApplyPlayerState.
constexpr int32_t kNoState = -1;

// Rounds to the nearest millisecond: 12.3456 s gives 12346, where a bare cast would give 12345.
int64_t Milliseconds(float seconds) {
    return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
}

// Empty text counts as blank too, since the search then returns npos. The "" written by
// ClearPorchVideo is therefore read as no video.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

UserPosition Here() {
    return *TesselPositionController::CurrentUserPosition;
}

// The screen's position: the porch TV is in the health area, the main TV in the entertainment area.
UserPosition PositionOf(bool porch) {
    return porch ? UserPosition::Health : UserPosition::Entertainment;
}

// A state value under `key`: the number it carries, none (logged) for another kind.
std::optional<int32_t> StateOf(const Value& value, const char* key) {
    std::optional<int32_t> state = Int32Of(value);
    if (!state) {
        LogIgnored(key, value, "not a player state");
    }
    return state;
}

// Text such as "12" is not converted but logged and dropped. The caller picks the fallback:
// StartVideoFromRoom starts at 0, ApplySeekTime does not seek.
std::optional<float> SecondsOf(const Value& value, const char* key) {
    std::optional<float> seconds = FloatOf(value);
    if (!seconds) {
        LogIgnored(key, value, "not a time");
    }
    return seconds;
}

}  // namespace

const VideoSyncController::ScreenKeys& VideoSyncController::KeysOf(bool porch) {
    return porch ? kPorchTvKeys : kMainTvKeys;
}

// --- waking and going ---

namespace {

// What the TV asks of the synchronisation.
class SyncView : public VideoSyncView {
public:
    // Get() is asked again on each call, so a TV holding this view after the controller has gone
    // sees Exists() turn false and ClearPorchVideo() do nothing.
    explicit SyncView(VideoSyncController* sync) : m_Sync(sync) {}
    bool Exists() const override { return m_Sync.Get() != nullptr; }
    void ClearPorchVideo() override {
        if (VideoSyncController* sync = m_Sync.Get()) {
            sync->ClearPorchVideo();
        }
    }

private:
    platform::Ref<VideoSyncController> m_Sync;
};

}  // namespace

void VideoSyncController::Awake() {
    m_View = std::make_shared<SyncView>(this);
    Seam<VideoSyncView>::Set(m_Install, m_View);
}

void VideoSyncController::Start() {
    m_EntertainmentController = &Seam<EntertainmentCenterView>::Get();
    m_PositionController = &Seam<PositionControllerView>::Get();
    // Kept apart from the public m_EntertainmentController so that OnDestroy removes the listeners
    // from the very view they were added to, even if that pointer has been changed since.
    m_SubscribedTv = m_EntertainmentController;
    m_SubscribedTv->m_OnVideoStarted.Add(this, &VideoSyncController::OnVideoStarted);
    m_SubscribedTv->m_OnVideoPlay.Add(this, &VideoSyncController::OnVideoPlay);
    m_SubscribedTv->m_OnVideoPaused.Add(this, &VideoSyncController::OnVideoPaused);
    m_SubscribedTv->m_OnVideoSeek.Add(this, &VideoSyncController::OnVideoSeek);
    m_SubscribedTv->m_OnPorchVideoClosed.Add(this, &VideoSyncController::OnPorchVideoClosed);
    m_SubscribedPosition = m_PositionController;
    m_SubscribedPosition->m_OnPositionChanged.Add(this, &VideoSyncController::OnPositionChanged);
    platform::relay::RelayClient::Current().OnRoomPropertiesChanged.Add(
        this, &VideoSyncController::OnRoomPropertiesChanged);
}

// A view replaced since starting may be gone; its listeners went silent with this component anyway.
void VideoSyncController::OnDestroy() {
    if (m_SubscribedTv && m_SubscribedTv == &Seam<EntertainmentCenterView>::Get()) {
        m_SubscribedTv->m_OnVideoStarted.Remove(this, &VideoSyncController::OnVideoStarted);
        m_SubscribedTv->m_OnVideoPlay.Remove(this, &VideoSyncController::OnVideoPlay);
        m_SubscribedTv->m_OnVideoPaused.Remove(this, &VideoSyncController::OnVideoPaused);
        m_SubscribedTv->m_OnVideoSeek.Remove(this, &VideoSyncController::OnVideoSeek);
        m_SubscribedTv->m_OnPorchVideoClosed.Remove(this, &VideoSyncController::OnPorchVideoClosed);
    }
    if (m_SubscribedPosition && m_SubscribedPosition == &Seam<PositionControllerView>::Get()) {
        m_SubscribedPosition->m_OnPositionChanged.Remove(this, &VideoSyncController::OnPositionChanged);
    }
    platform::relay::RelayClient::Current().OnRoomPropertiesChanged.Remove(
        this, &VideoSyncController::OnRoomPropertiesChanged);
    m_SubscribedTv = nullptr;
    m_SubscribedPosition = nullptr;
}

// Null before Start has run and while the TV has no player, so callers test the result each time
// and do not keep it.
platform::media::VideoControl* VideoSyncController::m_MediaPlayer() const {
    platform::media::VideoPlayer* player =
        m_EntertainmentController ? m_EntertainmentController->m_MediaPlayer() : nullptr;
    return player ? player->Control() : nullptr;
}

// Parses the TV's text anew on each call, so the answer can differ before and after a call that
// starts a video.
std::optional<ApiVideo> VideoSyncController::CurrentVideo() const {
    std::optional<std::string> json =
        m_EntertainmentController ? m_EntertainmentController->m_CurrentVideo() : std::nullopt;
    if (!json) {
        return std::nullopt;
    }
    return PeerValues::VideoOf(*json, "the TV");
}

bool VideoSyncController::WriteRoomProperties(const Value& changes) {
    auto& relay = platform::relay::RelayClient::Current();
    if (!relay.InRoom()) {
        return false;
    }
    // Starting from an empty table keeps the keys of the previous write out of this one: a time
    // update after a start sends one key, not the start's four.
    _PhotonHashTable = Value::object();
    _PhotonHashTable.update(changes);
    // The relay calls OnRoomPropertiesChanged from within SetRoomProperties, so the flag has to
    // surround exactly this call. Left set, it would make the controller ignore every later change
    // from other clients.
    m_WritingOwnChange = true;
    bool written = relay.SetRoomProperties(_PhotonHashTable);
    m_WritingOwnChange = false;
    return written;
}

void VideoSyncController::WriteState(bool porch, bool playing) {
    WriteRoomProperties({{KeysOf(porch).playerState, playing ? kPlaying : kPaused}});
}

// --- the local user's TV ---

void VideoSyncController::OnVideoStarted(std::string videoJson, bool autoplay) {
    std::optional<ApiVideo> video = PeerValues::VideoOf(videoJson, "the started video");
    if (!video) {
        return;
    }
    // The video's own record picks the screen, not the place where the user stands.
    const ScreenKeys& keys = KeysOf(video->IsPorchVideo());
    // All four values go in one write because receivers start the video as soon as the json key
    // changes. With separate writes they could start the new video at the time left by the old
    // one, say 37.5 s.
    if (!WriteRoomProperties({{keys.json, videoJson},
                              {keys.seekTime, 0.0f},
                              {keys.time, 0.0f},
                              {keys.playerState, autoplay ? kPlaying : kPaused}})) {
        return;
    }
    RestartTimeSender();
}

void VideoSyncController::OnVideoPlay() {
    // Stopping first leaves the sender off when the TV has no readable video. Otherwise this
    // client takes over the sending, and the playing state written below makes the other clients
    // stop theirs.
    StopTimeSender();
    if (std::optional<ApiVideo> current = CurrentVideo()) {
        RestartTimeSender();
        WriteState(current->IsPorchVideo(), true);
    }
}

void VideoSyncController::OnVideoPaused() {
    // The last sent time stays in the room, and a user who arrives during the pause starts there.
    StopTimeSender();
    if (std::optional<ApiVideo> current = CurrentVideo()) {
        WriteState(current->IsPorchVideo(), false);
    }
}

void VideoSyncController::OnVideoSeek(float seconds) {
    std::optional<ApiVideo> current = CurrentVideo();
    // Without a current video the main TV's key is used. This key only moves TVs that already show
    // a video; StartVideoFromRoom reads the time key instead.
    WriteRoomProperties({{KeysOf(current && current->IsPorchVideo()).seekTime, seconds}});
}

// The porch video stays the room's while somebody else is still in the health area.
void VideoSyncController::OnPorchVideoClosed() {
    if (!MultiplayerPhotonOculusController::IsAnyUserAtPosition(UserPosition::Health)) {
        ClearPorchVideo();
    }
}

void VideoSyncController::ClearPorchVideo() {
    // The key stays in the room with empty text, and the other three porch keys keep their values.
    // Receivers see the change, find it blank and leave their TVs as they are.
    WriteRoomProperties({{CurrentPorchVideoJsonKey, ""}});
}

// Walking away pauses only this user's TV; walking up to a screen joins what the room shows there.
void VideoSyncController::OnPositionChanged(UserPosition position, int32_t seat) {
    (void)seat;
    if (position != UserPosition::Entertainment) {
        std::optional<ApiVideo> current = CurrentVideo();
        platform::media::VideoControl* player = m_MediaPlayer();
        if (current && !current->IsPorchVideo() && player) {
            // Pauses the player directly and writes no state, so the room's video plays on for the
            // others. A porch video is left alone here.
            player->Pause();
        }
    }
    StartVideoFromRoom();
}

// --- the time sender ---

void VideoSyncController::RestartTimeSender() {
    TimeSender::Restart(*this, kTimeSender, [this] { SendVideoTime(); });
}

void VideoSyncController::StopTimeSender() {
    TimeSender::Stop(*this, kTimeSender);
}

void VideoSyncController::SendVideoTime() {
    platform::media::VideoControl* player = m_MediaPlayer();
    std::optional<ApiVideo> current = CurrentVideo();
    if (!player || !current) {
        return;
    }
    float seconds = static_cast<float>(player->CurrentTimeMs()) / 1000.0f;
    WriteRoomProperties({{KeysOf(current->IsPorchVideo()).time, seconds}});
}

// Only the client whose user last started or resumed a screen's video sends its time: two senders
// would write alternating times, and a user arriving in between would start at the wrong one.
void VideoSyncController::StopTimeSenderForOthersPlayback(const Value& changes) {
    std::optional<ApiVideo> current = CurrentVideo();
    for (bool porch : {false, true}) {
        // With a video on the TV only its own screen counts; with none, both screens are checked.
        if (current && current->IsPorchVideo() != porch) {
            continue;
        }
        const ScreenKeys& keys = KeysOf(porch);
        std::optional<std::string> started = TextOf(Find(changes, keys.json));
        const Value* state = Find(changes, keys.playerState);
        // A start shows as non-blank json and a resume as the playing state. Pauses, seeks, time
        // updates and a cleared porch video match neither, so they leave the sender running.
        if ((started && !IsBlank(*started)) || (state && Int32Of(*state) == kPlaying)) {
            StopTimeSender();
        }
    }
}

// --- the room's changes ---

// The writer's own TV shows what it wrote already, so its own changes are not applied again.
void VideoSyncController::OnRoomPropertiesChanged(const Value& changes) {
    // Without this return, the playing state written by OnVideoPlay would stop the sender it has
    // just started.
    if (m_WritingOwnChange) {
        return;
    }
    // Has to come before StartVideoFromRoom, which may replace the video by which this call picks
    // the screen.
    StopTimeSenderForOthersPlayback(changes);
    // Only a json change leads to a start or catch-up. The time updates arriving every 0.25 s do
    // not, so they never make a watching TV jump.
    if (Find(changes, CurrentVideoJsonKey) || Find(changes, CurrentPorchVideoJsonKey)) {
        StartVideoFromRoom();
    }
    // Read after the possible start above, so the state and seek below go by the video now on the
    // TV.
    std::optional<ApiVideo> current = CurrentVideo();
    if (!current) {
        return;
    }
    const ScreenKeys& keys = KeysOf(current->IsPorchVideo());
    // Play and pause apply only to a user standing at that screen, so a TV paused by walking away
    // stays paused. A seek applies anywhere and keeps that TV's place in step.
    if (Here() == PositionOf(current->IsPorchVideo())) {
        ApplyPlayerState(changes, keys);
    }
    ApplySeekTime(changes, keys);
}

void VideoSyncController::ApplyPlayerState(const Value& changes, const ScreenKeys& keys) {
    const Value* value = Find(changes, keys.playerState);
    if (!value) {
        return;
    }
    // Read as a plain value: an optional here trips a false "maybe uninitialized" at -O3.
    int32_t state = StateOf(*value, keys.playerState).value_or(kNoState);
    platform::media::VideoControl* player = m_MediaPlayer();
    if (!player) {
        return;
    }
    if (state == kPlaying) {
        player->Play();
    } else if (state == kPaused) {
        player->Pause();
    }
}

void VideoSyncController::ApplySeekTime(const Value& changes, const ScreenKeys& keys) {
    const Value* value = Find(changes, keys.seekTime);
    std::optional<float> seconds = value ? SecondsOf(*value, keys.seekTime) : std::nullopt;
    platform::media::VideoControl* player = m_MediaPlayer();
    if (seconds && player) {
        player->SeekFast(Milliseconds(*seconds));
    }
}

void VideoSyncController::StartVideoFromRoom() {
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (!room || !m_EntertainmentController) {
        return;
    }
    const Value& properties = room->customProperties;
    // Each position has at most one screen: the porch TV in the health area, the main TV in the
    // entertainment area, none elsewhere.
    bool porch = Here() == UserPosition::Health;
    if (!porch && Here() != UserPosition::Entertainment) {
        return;
    }
    const ScreenKeys& keys = KeysOf(porch);
    const Value* jsonValue = Find(properties, keys.json);
    if (!jsonValue) {
        return;
    }
    std::optional<std::string> json = TextOf(jsonValue);
    if (!json) {
        LogIgnored(keys.json, *jsonValue, "not text");
        return;
    }
    if (IsBlank(*json)) {
        return;
    }
    std::optional<ApiVideo> video = PeerValues::VideoOf(*json, keys.json);
    if (!video) {
        return;
    }
    const Value* timeValue = Find(properties, keys.time);
    float startTime = timeValue ? SecondsOf(*timeValue, keys.time).value_or(0.0f) : 0.0f;
    const Value* stateValue = Find(properties, keys.playerState);
    // A missing or unreadable state compares unequal to kPlaying, so the video starts paused.
    bool autoplay = stateValue && StateOf(*stateValue, keys.playerState) == kPlaying;

    EntertainmentCenterView& tv = *m_EntertainmentController;
    if (!porch && !video->Category().empty()) {
        tv.SetCategory(video->Category());
    }
    std::optional<ApiVideo> current = CurrentVideo();
    if (video->ContentType() == ApiVideo::VideoType::uservideo) {
        // A family video is the same one when its id matches, so a renamed record does not restart
        // it. Other videos are compared with ApiVideo's own equality.
        if (!current || current->id() != video->id()) {
            tv.PlayFamilyVideo(*json, autoplay, startTime, false);
            return;
        }
    } else if (!current || !(*current == *video)) {
        tv.PlayVideo(*json, autoplay, false, porch, startTime);
        return;
    }
    platform::media::VideoControl* player = m_MediaPlayer();
    if (!player) {
        return;
    }
    float playerTime = static_cast<float>(player->CurrentTimeMs()) / 1000.0f;
    // The room's time can lag the sender by up to a period, so small differences are left alone.
    // Against a room time of 14.0 s a player at 10.0 s stays put; against 14.1 s it seeks.
    if (std::fabs(playerTime - startTime) > SEEK_THRESHOLD) {
        player->SeekFast(Milliseconds(startTime));
    }
    // A state other than playing changes nothing here; a pause from the room arrives through
    // ApplyPlayerState.
    if (autoplay) {
        player->Play();
    }
}

}  // namespace tessel
