#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "content/catalogue/ApiVideo.h"
#include "content/portal/FamilyPhotoData.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
class Texture;
namespace media {
class VideoPlayer;
enum class VideoEvent : int32_t;
}  // namespace media
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class VideoButtonBase;
struct EntertainmentCenterView;
struct MediaPlayerControlsView;
struct VideoSyncView;

// The home room's television: the TV at the entertainment corner with its category panel, video list
// and now-watching panel, and the porch TV shown at the health corner for wellness and workout videos.
// Both screens play through the one media player, so one flat video plays at a time. Its events tell
// the shared room what the TV plays.
class EntertainmentCenterController : public SceneSingleton<EntertainmentCenterController> {
public:
    static constexpr const char* kVolumeKey = "mediaVolume";
    static constexpr const char* kMyVideos = "My Videos";
    static constexpr const char* kMyVrVideos = "My VR Videos";
    static constexpr const char* kMyVrPhotos = "My VR Photos";
    static constexpr float kRepeatSetupSeconds = 0.1f;
    static constexpr float kPanelBlockSeconds = 0.1f;
    static constexpr float kPorchTweenSeconds = 0.75f;
    // Seeks shorter than this are not worth a key-frame jump.
    static constexpr float kMinimumSeekSeconds = 0.01f;

    // The list buttons by the video's Name (or the photo's Title); a new map for every list. A name
    // seen twice keeps its first button.
    static inline platform::PerDevice<std::shared_ptr<std::map<std::string, VideoButtonBase*>>> VideoButtons;

    // Scene-set fields.
    platform::Ref<platform::Entity> m_VideoListHeaderContainer;
    platform::Ref<platform::Entity> m_VideoListPanel;
    platform::Ref<platform::Entity> m_CategoriesPanel;
    platform::Ref<platform::Entity> m_InitialPanel;
    platform::Ref<platform::ui::Text> m_CurrentlyWatchingHeader;
    platform::Ref<platform::ui::Text> m_CurrentlyWatchingDescription;
    platform::Ref<platform::ui::RawImage> m_CurrentlyWatchingRawImage;
    // The list buttons' container; its first child is a fixed element that is never removed.
    platform::Ref<platform::Entity> m_ContentTransform;
    // The list button's template name (it carries a VideoButtonBase).
    std::string m_ButtonPrefab;
    platform::Ref<platform::Entity> m_CurrentlyWatchingContainer;
    platform::Color m_SelectedColor{0.42f, 0.27f, 0.75f, 1.0f};
    platform::Color m_NormalColor = platform::Color::White();
    platform::Ref<platform::Entity> m_MyVideosCategoryButton;
    platform::Ref<platform::Entity> m_MyVrVideosCategoryButton;
    platform::Ref<platform::Entity> m_My360PhotosCategoryButton;
    platform::Ref<platform::Entity> m_AddMyVideosInstructionsPanel;
    platform::Ref<platform::media::VideoPlayer> m_MediaPlayer;
    std::vector<std::shared_ptr<MediaPlayerControlsView>> m_MediaPlayerControls;
    platform::Ref<platform::Entity> m_PorchTv;

    // The room's video synchronisation, when there is one (taken when the TV starts).
    VideoSyncView* m_VideoSyncController = nullptr;
    platform::Tween PorchTvTweener;
    std::string m_CurrentCategoryString;

    platform::Event<std::shared_ptr<ApiVideo>, bool> m_OnVideoStarted;
    platform::Event<> m_OnVideoPaused;
    platform::Event<> m_OnVideoPlay;
    platform::Event<float> m_OnVideoSeek;
    platform::Event<> m_OnPorchVideoClosed;

    std::shared_ptr<ApiVideo> m_CurrentVideo;
    std::shared_ptr<ApiVideo> m_CurrentTvVideo;
    std::vector<std::shared_ptr<ApiVideo>> CurrentVideos;
    platform::Ref<platform::Entity> CurrentVideoListHeader;
    float InitialSeekTime = 0.0f;

    void PlayVideo(const std::shared_ptr<ApiVideo>& video, bool autoPlay, bool shouldTriggerNetworkEvent,
                   bool playingOnPorchTv, float startTime);
    void SetCategory(const std::string& categoryKey);
    void OnClickVideoButton(const std::shared_ptr<ApiVideo>& video);
    void OnClickPhotoButton(const FamilyPhotoData& photo) { Show360Photo(photo); }
    void Show360Photo(const FamilyPhotoData& photo);
    void PlayNextVideo();
    void PlayPreviousVideo();
    void PlayFamilyVideo(const std::shared_ptr<ApiVideo>& video, bool autoplay, float startTime,
                         bool triggerCallback);
    void PlayVideoWithIndexAndTime(int32_t index, bool autoplay, float startTime, bool triggerCallback);
    void PlayTvVideo();
    void ManagePorchTv(bool shouldUsePorchTv);
    void AnimatePorchTv(bool scaleUp);
    void ClickClosePorchTvButton();
    float GetVideoTimeInSeconds() const;
    void SeekIfNecessary(float time);
    void ShowCategoryPanel();
    void ShowInitialPanel();
    void ShowVideosPanel();
    void SetupListHeaderForCategory(const std::string& categoryKey);
    void AddMyVideosCategory();
    void RemoveMyVideosCategory();
    void AddMyVrVideosCategory();
    void RemoveMyVrVideosCategory();
    void AddMy360PhotosCategory();
    void RemoveMy360PhotosCategory();
    void ResetTvCategoriesForUserContent();
    void GenerateVideoButtons(const std::vector<std::shared_ptr<ApiVideo>>& list);
    void GeneratePhotoButtons(const std::vector<FamilyPhotoData>& list);
    void HighlightVideoButton(VideoButtonBase* button);
    void GenerateTestPhotos();
    static int32_t mod(int32_t x, int32_t m);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPlayerEvent(platform::media::VideoPlayer* player, platform::media::VideoEvent event, int32_t code);
    void ListenToControls();
    void SetUpFirstCategory();
    void RepeatSetupVideos();
    void PreparePorchTween();
    // Whether `video` is the one on a screen now: equal ids and, as ids are absent from some
    // catalogues, equal video paths.
    bool IsCurrentVideo(const ApiVideo& video) const;
    void OpenOrResume(const ApiVideo& video, bool autoPlay, float startTime);
    void ShowNowWatching(const std::shared_ptr<ApiVideo>& video, bool playingOnPorchTv);
    void ShowNowWatchingThumbnail(VideoButtonBase& button);
    void OnNowWatchingImageChanged(std::shared_ptr<platform::Texture> texture);
    VideoButtonBase* ButtonNamed(const std::string& name) const;
    // The position of the current video's button among the container's children; none without one.
    std::optional<int32_t> CurrentButtonPosition() const;
    void PlayListNeighbour(int32_t step);
    void ClearListButtons();
    VideoButtonBase* AddListButton(const std::string& name);
    void ShowUserEntry(platform::Entity* entry, bool shown);
    // Shows exactly one of the categories, initial and list panels.
    void ShowOnlyPanel(const platform::Ref<platform::Entity>& shown);
    void UpdateInstructions();

    std::shared_ptr<EntertainmentCenterView> m_View;
    SeamInstall<EntertainmentCenterView> m_Install{*this};
    // The texture the now-watching panel shows.
    std::shared_ptr<platform::Texture> m_NowWatchingTexture;
    VideoButtonBase* m_NowWatchingButton = nullptr;
    bool m_SetupDone = false;
};

}  // namespace tessel
