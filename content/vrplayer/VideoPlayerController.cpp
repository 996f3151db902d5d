/*
 * Runs one VR video from the creation of its player until the player is destroyed. Start hands the
 * player to the sync view, ends the pet experience, prepares the panel, sets the mesh and stereo
 * keywords, then chooses and opens a path. When the media reports its metadata, OnPlayerEvent
 * seeks to the leader or to StartTime. VideoToLoad has to be written before Start, as it is a
 * static value the player only reads. OnDisable and OnDestroy undo the shared state: the playing
 * flag and the shader keywords.
 */
#include "content/vrplayer/VideoPlayerController.h"

#include <cctype>
#include <stdexcept>

#include "app/seams/AppSeams.h"
#include "content/catalogue/ThirdPartyExperienceData.h"
#include "content/media/VRPluginMediaPlayer.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Shader.h"
#include "platform/storage/FileRoots.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/GraphicRaycaster.h"

namespace tessel {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string WithoutFileScheme(std::string path) {
    for (size_t at = path.find(kFileScheme); at != std::string::npos; at = path.find(kFileScheme)) {
        path.erase(at, kFileScheme.size());
    }
    return path;
}

// A download's file URL keeps its file name escaped as in the video's address ("my%20video.mp4"), but
// the file on the device has the plain name.
std::string UnescapedFilePath(const std::string& path) {
    std::string plain;
    plain.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        // Only a percent sign with two hex digits after it is decoded; in "100%.mp4" it is kept as
        // it stands. For "my%20video", "20" read in base 16 gives 32, a space, and i skips the two
        // digits.
        if (path[i] == '%' && i + 2 < path.size() && std::isxdigit(static_cast<unsigned char>(path[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
            plain += static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            plain += path[i];
        }
    }
    return plain;
}

// Holds a Ref and checks it on each access, so a view kept longer than the player answers null for
// the media player and the controls. The playing flag comes from the static value and needs no
// player.
class PlayerView : public VideoPlayerView {
public:
    explicit PlayerView(VideoPlayerController* player) : m_Player(player) {}
    bool CurrentlyPlayingVideo() const override { return *VideoPlayerController::CurrentlyPlayingVideo; }
    platform::media::VideoPlayer* m_MediaPlayer() const override {
        VideoPlayerController* player = m_Player.Get();
        return player ? player->m_MediaPlayer.Get() : nullptr;
    }
    MediaPlayerControlsView* m_MediaPlayerControls() const override {
        VideoPlayerController* player = m_Player.Get();
        return player ? player->m_MediaPlayerControls.get() : nullptr;
    }

private:
    platform::Ref<VideoPlayerController> m_Player;
};

bool InBusRide() {
    const TutorialView& tutorials = Seam<TutorialView>::Get();
    return tutorials.IsTutorialPlaying() && tutorials.ActiveTutorialIndex() == 1;
}

}  // namespace

void VideoPlayerController::Awake() {
    m_View = std::make_shared<PlayerView>(this);
    Seam<VideoPlayerView>::Set(m_Install, m_View);
}

void VideoPlayerController::OnEnable() {
    if (m_ControlsRaycaster) {
        // The panel takes no pointer input during a tutorial; OnDisable switches the raycaster on
        // again.
        m_ControlsRaycaster->SetEnabled(!Seam<TutorialView>::Get().IsTutorialPlaying());
    }
}

void VideoPlayerController::Start() {
    HandOverToSync();
    EndPetExperience();
    PrepareControls();
    if (const std::shared_ptr<ApiVideo>& video = *VideoToLoad) {
        // Stops the TV's playback before the VR video opens; without this both could go on
        // playing.
        if (platform::media::VideoPlayer* tv = Seam<EntertainmentCenterView>::Get().m_MediaPlayer()) {
            if (auto* control = tv->Control()) {
                control->Stop();
            }
        }
        SetScreenType(video->ScreenType());
        SetStereoMode(video->StereoPacking());
    }
    // The stereo mode is set before this call because the bus ride turns the top-bottom keyword on
    // in OpenVideo, and SetStereoMode with None afterwards would turn it off.
    OpenVideo();
    CurrentlyPlayingVideo = true;
    if (m_MediaPlayer) {
        m_PlayerEvents = m_MediaPlayer->OnEvent.Add(
            [this](platform::media::VideoPlayer* player, platform::media::VideoEvent event, int32_t error) {
                OnPlayerEvent(player, event, error);
            },
            this);
    }
}

void VideoPlayerController::HandOverToSync() {
    VrVideoSyncView& sync = Seam<VrVideoSyncView>::Get();
    if (sync.Exists()) {
        sync.SetPlayer(m_MediaPlayer.Get(), this);
    }
}

// The pet rabbit does not run during a VR video; it comes back when the player goes.
void VideoPlayerController::EndPetExperience() {
    ThirdPartyExperienceView& host = Seam<ThirdPartyExperienceView>::Get();
    const ThirdPartyExperienceData* running = host.CurrentThirdPartyExperienceData();
    // All three have to hold: a live experience, its record, and the pet's name in whatever case,
    // so "MurmelHop" matches too. Another experience is left running.
    if (!host.CurrentThirdPartyExperience() || !running ||
        !platform::text::EqualsIgnoreCase(running->ExperienceName, kPetExperience)) {
        return;
    }
    // OnDestroy reads this flag and the record to start the experience again, so both are stored
    // along with the exit.
    host.SetShouldReinstantiateAfterVideo(true);
    host.SetLastThirdPartyExperienceData(*running);
    host.ExitExperience();
}

void VideoPlayerController::PrepareControls() {
    if (!m_MediaPlayerControls) {
        return;
    }
    m_MediaPlayerControls->m_OnExitClicked.Add(
        [] { Seam<PositionControllerView>::Get().StopVideoPlayer(Position::UserPosition::None); }, this);
    m_MediaPlayerControls->m_OnVolumeChanged.Add(
        [](float volume) {
            platform::SettingsStore& settings = platform::SettingsStore::Current();
            settings.SetFloat(kVolumeKey, volume);
        },
        this);
    m_MediaPlayerControls->OnVolumeChange(platform::SettingsStore::Current().GetFloat(kVolumeKey, 1.0f));
    m_MediaPlayerControls->HideInterface();
}

void VideoPlayerController::OpenVideo() {
    platform::media::VideoPlayer* player = m_MediaPlayer.Get();
    // The bus ride ignores VideoToLoad and returns early, with its clip muted and in top-bottom
    // stereo.
    if (InBusRide()) {
        platform::Shader::EnableKeyword(kTopBottomKeyword);
        std::string clip = Seam<GuidedTourView>::Get().BusTourClipPath();
        Open((platform::FileRoots::Current().StreamingAssetsPath() / clip).string());
        if (player) {
            player->Playback().SetMuted(true);
        }
        return;
    }
    if (player) {
        player->Playback().SetMuted(false);
    }
    const std::shared_ptr<ApiVideo>& video = *VideoToLoad;
    // Without a path Open is not called, so OpenedPath stays as it was.
    if (!video || video->VideoPath().empty()) {
        return;
    }
    std::string path = video->VideoPath();
    DownloadHelperView& downloads = Seam<DownloadHelperView>::Get();
    // Only a finished download replaces the address; a pending or running one is still streamed.
    if (downloads.GetDownloadStatus(*video) == DownloadHelperView::DownloadStatus::Successful) {
        // A record read again after a restart has no LocalPath; its download's file is where the
        // helper put it.
        const std::string local =
            video->LocalPath().empty() ? downloads.DownloadPathForVideo(*video) : video->LocalPath();
        path = UnescapedFilePath(WithoutFileScheme(local));
        platform::Log::Info("VideoToLoad is local and destination path is " + path);
    }
    platform::Log::Info("VideoToLoad path is " + path);
    Open(path);
}

void VideoPlayerController::Open(const std::string& path) {
    m_OpenedPath = path;
    if (m_MediaPlayer) {
        m_MediaPlayer->SetAutoStart(true);
    }
    if (m_PluginMediaPlayer) {
        m_PluginMediaPlayer->LoadPath(path);
    }
}

void VideoPlayerController::OnPlayerEvent(platform::media::VideoPlayer* player,
                                          platform::media::VideoEvent event, int32_t) {
    if (event != platform::media::VideoEvent::MetadataReady) {
        return;
    }
    VrVideoSyncView& sync = Seam<VrVideoSyncView>::Get();
    // A leader id of -1 means nobody is followed. The leader takes precedence over StartTime, so
    // with leader 4 and StartTime 5000 the seek goes to the leader; without a leader it goes to
    // 5000 ms.
    if (sync.LeaderId() != -1) {
        sync.SeekToLeader();
    } else if (*StartTime > 0 && player && player->Control()) {
        player->Control()->SeekExact(static_cast<int64_t>(*StartTime));
    }
}

void VideoPlayerController::OnDisable() {
    if (m_ControlsRaycaster) {
        m_ControlsRaycaster->SetEnabled(true);
    }
    CurrentlyPlayingVideo = false;
    platform::Shader::DisableKeyword(kTopBottomKeyword);
}

void VideoPlayerController::OnDestroy() {
    ThirdPartyExperienceView& host = Seam<ThirdPartyExperienceView>::Get();
    if (host.ShouldReinstantiateAfterVideo()) {
        if (const ThirdPartyExperienceData* last = host.LastThirdPartyExperienceData()) {
            host.InstantiateThirdPartyExperience(*last);
        }
    }
    CurrentlyPlayingVideo = false;
    SetStereoMode(StereoPacking::None);
    if (m_MediaPlayer) {
        // The handler captures a bare `this`, so it has to be removed before this object's memory
        // goes.
        m_MediaPlayer->OnEvent.Remove(m_PlayerEvents);
    }
}

void VideoPlayerController::SetScreenType(ApiVideo::VrScreenType screenType) {
    switch (screenType) {
        case ApiVideo::VrScreenType::hemispherical:
            if (m_ScreenMesh) {
                m_ScreenMesh->SetSharedMesh(m_HemisphereMesh);
            }
            break;
        case ApiVideo::VrScreenType::spherical:
            if (m_ScreenMesh) {
                m_ScreenMesh->SetSharedMesh(m_SphereMesh);
            }
            break;
        default:
            // An unknown type returns here, leaving the mesh and the background sphere as they
            // were.
            platform::Log::Error("Argument out of range: screenType");
            return;
    }
    if (m_BackgroundSphere) {
        m_BackgroundSphere->SetActive(screenType == ApiVideo::VrScreenType::hemispherical);
    }
}

// The keywords are set through static calls and do not belong to one player, so each case sets
// both. Switching from LeftRight to TopBottom thus leaves exactly one of them on.
void VideoPlayerController::SetStereoMode(StereoPacking packing) {
    switch (packing) {
        case StereoPacking::TopBottom:
            platform::Shader::DisableKeyword(kLeftRightKeyword);
            platform::Shader::EnableKeyword(kTopBottomKeyword);
            break;
        case StereoPacking::LeftRight:
            platform::Shader::EnableKeyword(kLeftRightKeyword);
            platform::Shader::DisableKeyword(kTopBottomKeyword);
            break;
        default:
            platform::Shader::DisableKeyword(kLeftRightKeyword);
            platform::Shader::DisableKeyword(kTopBottomKeyword);
            break;
    }
}

}  // namespace tessel
