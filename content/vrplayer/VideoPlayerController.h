#pragma once

#include <memory>
#include <string>

#include "app/seams/AppSeams.h"
#include "content/catalogue/ApiVideo.h"
#include "content/media/MediaPlayerTypes.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/media/VideoEvent.h"
#include "platform/render/Shader.h"

namespace platform {
class Entity;
class Mesh;
class MeshFilter;
namespace media {
class VideoPlayer;
}
namespace ui {
class GraphicRaycaster;
}
}  // namespace platform

namespace tessel {

class VRPluginMediaPlayer;
struct MediaPlayerControlsView;
struct VideoPlayerView;

// The VR video player far outside the room: a full sphere or a half dome around the user, in mono or
// in a stereo packing, playing the video the position controller put into VideoToLoad (a downloaded
// copy when there is one, else the stream).
class VideoPlayerController : public platform::Behaviour {
public:
    static constexpr const char* kTopBottomKeyword = platform::Shader::kStereoTopBottomKeyword;
    static constexpr const char* kLeftRightKeyword = platform::Shader::kStereoLeftRightKeyword;
    static constexpr const char* kVolumeKey = "vrMediaVolume";
    static constexpr const char* kPetExperience = "murmelhop";

    // The video to play, written before the player is created; kept after it is gone.
    static inline platform::PerDevice<std::shared_ptr<ApiVideo>> VideoToLoad;
    // Where the exact seek starts, in milliseconds; 0 for none.
    static inline platform::PerDevice<float> StartTime;
    // True while the user is in the VR player.
    static inline platform::PerDevice<bool> CurrentlyPlayingVideo;

    // Scene-set fields (on the player template).
    platform::Ref<platform::media::VideoPlayer> m_MediaPlayer;
    // Opens media for the plug-in player, inside the content folders only.
    platform::Ref<VRPluginMediaPlayer> m_PluginMediaPlayer;
    // The control panel and its pointer raycaster (the panel is not built here: none by default).
    std::shared_ptr<MediaPlayerControlsView> m_MediaPlayerControls;
    platform::Ref<platform::ui::GraphicRaycaster> m_ControlsRaycaster;
    std::shared_ptr<platform::Mesh> m_HemisphereMesh;
    std::shared_ptr<platform::Mesh> m_SphereMesh;
    platform::Ref<platform::Entity> m_BackgroundSphere;
    platform::Ref<platform::MeshFilter> m_ScreenMesh;

    void SetScreenType(ApiVideo::VrScreenType screenType);
    static void SetStereoMode(StereoPacking packing);
    void SetLeftRight() { SetStereoMode(StereoPacking::LeftRight); }
    void SetTopBottom() { SetStereoMode(StereoPacking::TopBottom); }
    void SetMono() { SetStereoMode(StereoPacking::None); }
    void SetHalfDome() { SetScreenType(ApiVideo::VrScreenType::hemispherical); }
    void SetSphere() { SetScreenType(ApiVideo::VrScreenType::spherical); }

    // The path the player opened last (after choosing between the download and the stream).
    const std::string& OpenedPath() const { return m_OpenedPath; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandOverToSync();
    void EndPetExperience();
    void PrepareControls();
    void OpenVideo();
    void Open(const std::string& path);
    void OnPlayerEvent(platform::media::VideoPlayer* player, platform::media::VideoEvent event,
                       int32_t error);

    std::shared_ptr<VideoPlayerView> m_View;
    SeamInstall<VideoPlayerView> m_Install{*this};
    platform::EventToken m_PlayerEvents = 0;
    std::string m_OpenedPath;
};

}  // namespace tessel
