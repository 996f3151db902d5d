/*
 * Publishes the local user's VR playback as relay player properties and, while LeaderId names
 * another player, applies that player's property changes to the local media player. Awake
 * subscribes to the relay and installs the view through which other objects call in;
 * SetVrVideoForSelf then binds the media player and panel. Their events and clicks end in
 * SetPlayForNetwork or SetPauseForNetwork, which write the state and restart or stop the periodic
 * time writes. A follower publishes its own properties too. LeaderId has to be set before the
 * followed video starts, because SetVrVideoForSelf reads it to lock the panel.
 */
#include "rooms/room/VrVideoSyncController.h"

#include <cmath>

#include "content/catalogue/ApiVideo.h"
#include "content/media/MediaPlayerTypes.h"
#include "platform/media/VideoControl.h"
#include "platform/media/VideoPlayer.h"
#include "platform/relay/RelayClient.h"
#include "rooms/room/PeerValues.h"
#include "rooms/room/TimeSender.h"

namespace tessel {

namespace {

using PeerValues::Find;
using PeerValues::FloatOf;
using PeerValues::Int32Of;
using PeerValues::TextOf;
using platform::media::VideoEvent;
using platform::relay::Value;
constexpr auto LogIgnored = PeerValues::LogIgnoredPlayerValue;

// The play state crosses the relay as the enum's integer, 3 for playing and 4 for paused in the
// tests, so renumbering MEDIAPLAYER_STATE would change what other users receive.
constexpr int32_t kPlaying = static_cast<int32_t>(MEDIAPLAYER_STATE::PLAYING);
constexpr int32_t kPaused = static_cast<int32_t>(MEDIAPLAYER_STATE::PAUSED);

// The VR player object stands for itself through the VR player's view it installed when it woke.
VideoPlayerView* PlayerViewOf(platform::Component* videoPlayerController) {
    // The argument only decides between a view and none; the view returned is the installed one,
    // whichever component was passed.
    return videoPlayerController ? &Seam<VideoPlayerView>::Get() : nullptr;
}

// What the VR player, the position controller and the content indicators reach the controller by:
// videos cross as their JSON texts.
class SyncView final : public VrVideoSyncView {
public:
    explicit SyncView(VrVideoSyncController* controller) : m_Controller(controller) {}

    // Read from the per-device value, so this answer does not depend on the controller reference.
    int32_t LeaderId() const override { return *VrVideoSyncController::LeaderId; }
    bool Exists() const override { return m_Controller.Get() != nullptr; }

    void JoinUserInVideo(int32_t actorNumber, const std::string& videoJson) override {
        // Text that yields no video leaves the optional empty, and the join is then dropped before
        // LeaderId changes.
        std::optional<ApiVideo> video =
            PeerValues::VideoOf(videoJson, VrVideoSyncController::CurrentVrVideoJsonKey);
        if (m_Controller && video) {
            m_Controller->JoinUserInVideo(actorNumber, *video);
        }
    }
    void SetPlayer(platform::media::VideoPlayer* mediaPlayer,
                   platform::Component* videoPlayerController) override {
        if (m_Controller) {
            m_Controller->SetPlayer(mediaPlayer, PlayerViewOf(videoPlayerController));
        }
    }
    // An empty text is a VR video without a record.
    void SetVrVideoForSelf(const std::string& videoJson,
                           platform::Component* videoPlayerController) override {
        if (!m_Controller) {
            return;
        }
        std::optional<ApiVideo> video;
        if (!videoJson.empty()) {
            video = PeerValues::VideoOf(videoJson, VrVideoSyncController::CurrentVrVideoJsonKey);
        }
        // Text that yields no video ends up as null here, just like an empty text: the player is
        // still bound, but the JSON property is written empty.
        m_Controller->SetVrVideoForSelf(video ? &*video : nullptr, PlayerViewOf(videoPlayerController));
    }
    void ClearVrVideoForSelf() override {
        if (m_Controller) {
            m_Controller->ClearVrVideoForSelf();
        }
    }
    void SeekToLeader() override {
        if (m_Controller) {
            m_Controller->SeekToLeader();
        }
    }
    void StopSync() override {
        if (m_Controller) {
            m_Controller->StopSync();
        }
    }

private:
    platform::Ref<VrVideoSyncController> m_Controller;
};

}  // namespace

// --- waking and going ---

void VrVideoSyncController::Awake() {
    gInstance = platform::Ref<VrVideoSyncController>(this);
    auto& relay = platform::relay::RelayClient::Current();
    // Both handlers are added with this as the target, and OnDestroy removes the same pairs.
    relay.OnPlayerPropertiesChanged.Add(this, &VrVideoSyncController::OnPlayerPropertiesChanged);
    relay.OnPlayerLeftRoom.Add(this, &VrVideoSyncController::OnPlayerLeftRoom);
    m_View = std::make_shared<SyncView>(this);
    Seam<VrVideoSyncView>::Set(m_Install, m_View);
}

void VrVideoSyncController::OnDestroy() {
    auto& relay = platform::relay::RelayClient::Current();
    relay.OnPlayerPropertiesChanged.Remove(this, &VrVideoSyncController::OnPlayerPropertiesChanged);
    relay.OnPlayerLeftRoom.Remove(this, &VrVideoSyncController::OnPlayerLeftRoom);
    // Passing null for both drops the media player and panel subscriptions, which would otherwise
    // still call into this object.
    ListenTo(nullptr, nullptr);
    // Cleared only while it still points here, so a controller that has since taken the slot stays
    // registered.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<VrVideoSyncController>();
    }
}

void VrVideoSyncController::SetPlayer(platform::media::VideoPlayer* mediaPlayer, VideoPlayerView* player) {
    // Only stores what the seeks and the time sender use. Nothing is subscribed here; that happens
    // in SetVrVideoForSelf.
    m_MediaPlayer = platform::Ref<platform::media::VideoPlayer>(mediaPlayer);
    m_VideoPlayerController = player;
}

// --- the user's own VR video ---

void VrVideoSyncController::SetVrVideoForSelf(const ApiVideo* video, VideoPlayerView* player) {
    platform::media::VideoPlayer* mediaPlayer = player ? player->m_MediaPlayer() : nullptr;
    MediaPlayerControlsView* panel = player ? player->m_MediaPlayerControls() : nullptr;
    // A null player leaves the earlier pointer in place, while the media player and the
    // subscriptions below are cleared.
    if (player) {
        m_VideoPlayerController = player;
    }
    ListenTo(mediaPlayer, panel);
    m_MediaPlayer = platform::Ref<platform::media::VideoPlayer>(mediaPlayer);
    // All three go in one write, so nobody sees the new video paired with the old times. After a
    // seek to 60000 ms in the last video, a joiner would otherwise be sent there. The play state
    // is not included; it follows with the Started event or a click.
    WritePlayerProperties({{CurrentVrVideoJsonKey, video ? video->ToJsonText() : std::string()},
                           {CurrentVrVideoSeekTimeKey, 0.0f},
                           {CurrentVrVideoTimeKey, 0.0f}});
    RestartTimeSender();
    // True when the video was started by JoinUserInVideo, which sets the leader first. The panel
    // stays locked until StopSync lifts it, so the follower's controls do not compete with the
    // leader's.
    if (*LeaderId != kNoLeader && panel) {
        panel->HideInterface();
        panel->SetPreventShowInterfaceForMultiplayer(true);
    }
}

// A new VR video comes in the same player: listening again to what is listened to already would
// write every change twice.
void VrVideoSyncController::ListenTo(platform::media::VideoPlayer* mediaPlayer,
                                     MediaPlayerControlsView* panel) {
    // Player and panel are compared separately, since either can change while the other stays the
    // same.
    if (m_ListenedPlayer.Get() != mediaPlayer) {
        if (m_ListenedPlayer) {
            m_ListenedPlayer->OnEvent.Remove(m_PlayerEventToken);
        }
        m_ListenedPlayer = platform::Ref<platform::media::VideoPlayer>(mediaPlayer);
        // The token is what Remove needs later; 0 stands for no subscription.
        m_PlayerEventToken =
            mediaPlayer ? mediaPlayer->OnEvent.Add(this, &VrVideoSyncController::OnMediaPlayerEvent) : 0;
    }
    if (m_ListenedPanel != panel) {
        // A panel that is no longer the VR player's may be gone; its listeners are not called again.
        if (m_ListenedPanel && m_ListenedPanel == Seam<VideoPlayerView>::Get().m_MediaPlayerControls()) {
            m_ListenedPanel->m_OnPlayClicked.Remove(this, &VrVideoSyncController::SetPlayForNetwork);
            m_ListenedPanel->m_OnPauseClicked.Remove(this, &VrVideoSyncController::SetPauseForNetwork);
        }
        m_ListenedPanel = panel;
        if (panel) {
            panel->m_OnPlayClicked.Add(this, &VrVideoSyncController::SetPlayForNetwork);
            panel->m_OnPauseClicked.Add(this, &VrVideoSyncController::SetPauseForNetwork);
        }
    }
}

void VrVideoSyncController::ClearVrVideoForSelf() {
    // The empty JSON text is the signal on which followers stop following. Only the user's own
    // properties change: LeaderId and the subscriptions stay as they are.
    WritePlayerProperties({{CurrentVrVideoJsonKey, std::string()},
                           {CurrentVrVideoSeekTimeKey, 0.0f},
                           {CurrentVrVideoTimeKey, 0.0f}});
    StopTimeSender();
}

void VrVideoSyncController::SetPlayForNetwork() {
    // Restarting begins the sender's wait again: the tests see the first time 1 s after this call,
    // then one every 0.25 s.
    RestartTimeSender();
    WritePlayerProperties({{CurrentVrVideoPlayerStateKey, kPlaying}});
}

void VrVideoSyncController::SetPauseForNetwork() {
    StopTimeSender();
    WritePlayerProperties({{CurrentVrVideoPlayerStateKey, kPaused}});
}

// The seek time is written once the seek has finished: the time when it starts is where the user
// was, and followers would jump there instead.
void VrVideoSyncController::OnMediaPlayerEvent(platform::media::VideoPlayer* player, VideoEvent event,
                                               int32_t errorCode) {
    (void)errorCode;
    // Stalls and buffering are published as a pause, so followers wait with this user instead of
    // running ahead, and their ends as play. Events not listed, such as SeekStarted, write
    // nothing.
    switch (event) {
        case VideoEvent::Started:
        case VideoEvent::Unstalled:
        case VideoEvent::BufferingFinished:
            SetPlayForNetwork();
            break;
        case VideoEvent::Stalled:
        case VideoEvent::BufferingStarted:
            SetPauseForNetwork();
            break;
        case VideoEvent::SeekFinished:
            if (platform::media::VideoControl* control = player ? player->Control() : nullptr) {
                // A float holds whole milliseconds exactly up to 16777216, about 4.6 hours; beyond
                // that the written time is rounded.
                WritePlayerProperties(
                    {{CurrentVrVideoSeekTimeKey, static_cast<float>(control->CurrentTimeMs())}});
            }
            break;
        default:
            break;
    }
}

// A player's properties exist while the relay client does, in a room or not.
void VrVideoSyncController::WritePlayerProperties(const Value& changes) {
    // Starting from an empty table keeps earlier keys out of this write. A state left over from a
    // pause would otherwise travel with a later seek and pause the followers again.
    _PhotonHashTable = Value::object();
    _PhotonHashTable.update(changes);
    platform::relay::RelayClient::Current().SetLocalPlayerProperties(_PhotonHashTable);
}

// --- the time sender ---

void VrVideoSyncController::RestartTimeSender() {
    // Restart and Stop name the sender by the same key, so a restart from several events in a row
    // leaves one sender running.
    TimeSender::Restart(*this, kTimeSender, [this] { SendVrVideoTime(); });
}

void VrVideoSyncController::StopTimeSender() {
    TimeSender::Stop(*this, kTimeSender);
}

void VrVideoSyncController::SendVrVideoTime() {
    platform::media::VideoControl* control = m_MediaPlayer ? m_MediaPlayer->Control() : nullptr;
    // A player without a control yet skips this tick; the sender itself is not stopped.
    if (control) {
        WritePlayerProperties({{CurrentVrVideoTimeKey, static_cast<float>(control->CurrentTimeMs())}});
    }
}

// --- following a leader ---

void VrVideoSyncController::JoinUserInVideo(int32_t actorNumber, const ApiVideo& video) {
    // Set before the video starts, so that SetVrVideoForSelf finds a leader and locks the panel.
    // The true below marks the start as a following one.
    LeaderId = actorNumber;
    Seam<PositionControllerView>::Get().StartVrVideo(video.ToJsonText(), true);
}

// The player object goes with the VR video; its view is only asked while it is still the VR player.
MediaPlayerControlsView* VrVideoSyncController::Panel() const {
    // The stored pointer may be stale, so it is only compared; the call goes through the installed
    // view.
    VideoPlayerView* installed = &Seam<VideoPlayerView>::Get();
    return m_VideoPlayerController == installed ? installed->m_MediaPlayerControls() : nullptr;
}

void VrVideoSyncController::StopSync() {
    // Following ends even when no panel is found, for example after the player object was
    // destroyed.
    LeaderId = kNoLeader;
    if (MediaPlayerControlsView* panel = Panel()) {
        panel->SetPreventShowInterfaceForMultiplayer(false);
    }
}

void VrVideoSyncController::SeekTo(float milliseconds) {
    platform::media::VideoControl* control = m_MediaPlayer ? m_MediaPlayer->Control() : nullptr;
    if (control) {
        // SeekFast takes whole milliseconds, so the float is rounded to the nearest: 1500.6
        // becomes 1501.
        control->SeekFast(static_cast<int64_t>(std::llround(milliseconds)));
    }
}

void VrVideoSyncController::SeekToLeader() {
    // Reads the properties kept in the room rather than waiting for a change, so a user who has
    // just joined can catch up at once. The leader may already be slightly past the value, as it
    // is sent only every 0.25 s.
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (!room) {
        return;
    }
    auto leader = room->players.find(*LeaderId);
    if (leader == room->players.end()) {
        return;
    }
    const Value* time = Find(leader->second.customProperties, CurrentVrVideoTimeKey);
    if (!time) {
        return;
    }
    std::optional<float> milliseconds = FloatOf(*time);
    if (!milliseconds) {
        LogIgnored(CurrentVrVideoTimeKey, *time, "not a time");
        return;
    }
    SeekTo(*milliseconds);
}

void VrVideoSyncController::OnPlayerPropertiesChanged(const platform::relay::Player& player,
                                                      const Value& changes) {
    // The media player is part of the check because its control is fetched below without another
    // test. The periodic time key is not handled in this method, so the leader's ticks do not make
    // the follower seek.
    if (*LeaderId == kNoLeader || player.actorNumber != *LeaderId || !m_MediaPlayer) {
        return;
    }
    if (const Value* json = Find(changes, CurrentVrVideoJsonKey)) {
        std::optional<std::string> text = TextOf(json);
        if (!text) {
            LogIgnored(CurrentVrVideoJsonKey, *json, "not text");
        } else if (text->empty()) {
            // Returning here matters: ClearVrVideoForSelf writes a seek time of 0 in the same
            // table, and going on would throw the former follower back to the start. Text that is
            // not empty changes nothing.
            StopSync();
            return;
        }
    }
    // State and seek usually arrive in separate writes, so each key is looked up by itself; when
    // both come together, the state is applied first.
    if (const Value* stateValue = Find(changes, CurrentVrVideoPlayerStateKey)) {
        std::optional<int32_t> state = Int32Of(*stateValue);
        platform::media::VideoControl* control = m_MediaPlayer->Control();
        if (!state) {
            LogIgnored(CurrentVrVideoPlayerStateKey, *stateValue, "not a player state");
        } else if (control && *state == kPlaying) {
            control->Play();
        } else if (control && *state == kPaused) {
            control->Pause();
        }
    }
    if (const Value* seek = Find(changes, CurrentVrVideoSeekTimeKey)) {
        std::optional<float> milliseconds = FloatOf(*seek);
        if (!milliseconds) {
            LogIgnored(CurrentVrVideoSeekTimeKey, *seek, "not a time");
        } else {
            SeekTo(*milliseconds);
        }
    }
}

void VrVideoSyncController::OnPlayerLeftRoom(const platform::relay::Player& player) {
    // A leader who leaves the room may not have written the empty JSON, so the departure itself
    // has to end following.
    if (*LeaderId != kNoLeader && player.actorNumber == *LeaderId) {
        StopSync();
    }
}

}  // namespace tessel
