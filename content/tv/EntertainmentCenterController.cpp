/*
 * Runs the TV: it turns a category into a list of buttons, opens the chosen video on the media
 * player and shows it as now being watched, on the TV or on a porch screen fed by the same player.
 * Every video start here goes through PlayVideo, and the player's events come back through
 * OnPlayerEvent, which moves on to the next video. TvView offers the same operations to the rest
 * of the app, with videos as JSON text. CurrentVideos and the buttons under m_ContentTransform
 * must keep the same order, because next and previous turn a button's position into a list index.
 */
#include "content/tv/EntertainmentCenterController.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/seams/AppSeams.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/images/ButtonImage.h"
#include "content/images/ImageLoading.h"
#include "content/images/VideoButtonBase.h"
#include "content/media/MediaPathGuard.h"
#include "content/portal/FamilyPortalApiController.h"
#include "content/tv/CategoryListItem.h"
#include "content/tv/TvPanelController.h"
#include "content/vrplayer/VideoPlayerController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/media/VideoPlayer.h"
#include "platform/relay/RelayClient.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/FileRoots.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/CaseMapping.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
using platform::media::VideoEvent;
using VideoType = ApiVideo::VideoType;

// Start schedules the repeated setup under this name and RepeatSetupVideos cancels it by the same
// name, so both must use this constant.
constexpr const char* kRepeatSetup = "RepeatSetupVideos";
constexpr const char* kRoomVideoTime = "CurrentVideoTime";

// The kinds that PlayVideo remembers in m_CurrentTvVideo, from where PlayTvVideo can start them
// again.
bool IsFlatKind(VideoType type) {
    return type == VideoType::video || type == VideoType::uservideo;
}

// Leaves out children already marked for destruction. They can still be in the container after
// ClearListButtons, and counting them would shift the position of every button built after them.
std::vector<Entity*> LiveChildren(const Entity* container) {
    std::vector<Entity*> children;
    if (container) {
        for (Entity* child : container->Children()) {
            if (!child->IsDestroyPending()) {
                children.push_back(child);
            }
        }
    }
    return children;
}

void Analytics(const std::string& eventName, const std::optional<std::string>& details,
               const std::optional<std::string>& token = std::nullopt) {
    Seam<AnalyticsView>::Get().WriteEvent(eventName, details, token);
}

// The TV video time the shared room holds, in seconds; none outside a room or without a number there.
std::optional<float> RoomVideoTime() {
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (!room) {
        return std::nullopt;
    }
    auto found = room->customProperties.find(kRoomVideoTime);
    if (found == room->customProperties.end()) {
        return std::nullopt;
    }
    if (!found->is_number()) {
        platform::Log::Warning(std::string("The room's ") + kRoomVideoTime +
                               " is not a number: " + found->dump());
        return std::nullopt;
    }
    return found->get<float>();
}

// A video handed over as its JSON text: the catalogue's own record when the TV's tables hold an equal
// one, so that every screen and list shares it; none for a text that is not a video.
std::shared_ptr<ApiVideo> VideoOfJson(const std::string& videoJson) {
    std::shared_ptr<ApiVideo> video;
    try {
        video = std::make_shared<ApiVideo>(ApiVideo::FromJson(platform::json::Json::parse(videoJson)));
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("The TV was handed a video it cannot read: ") + error.what());
        return nullptr;
    }
    // Sharing the record matters because the TV writes to it: GenerateVideoButtons sets its list
    // index and PlayVideo its porch flag. The search covers only the list of the video's own
    // category; without an equal record there, the freshly parsed video is used.
    if (const auto& table = *PlatformContentController::CategorizedVideos) {
        if (const std::vector<ApiVideoPtr>* list = table->Find(video->Category())) {
            for (const ApiVideoPtr& record : *list) {
                if (record && *record == *video) {
                    return record;
                }
            }
        }
    }
    return video;
}

// What the rest of the app (the shared room, the position controller, the carousel) reads of the TV
// and asks of it; videos cross as their JSON texts.
class TvView : public EntertainmentCenterView {
public:
    // Subscribes to the TV's own events and raises the view's events in turn, so listeners
    // elsewhere need only the view. Each subscription names the TV as its owner.
    explicit TvView(EntertainmentCenterController* tv) : m_Tv(tv) {
        tv->m_OnVideoStarted.Add(
            [this](std::shared_ptr<ApiVideo> video, bool autoplay) {
                // A start without a video is passed on as an empty text.
                m_OnVideoStarted.Invoke(video ? video->ToJsonText() : std::string(), autoplay);
            },
            tv);
        tv->m_OnVideoPlay.Add([this] { m_OnVideoPlay.Invoke(); }, tv);
        tv->m_OnVideoPaused.Add([this] { m_OnVideoPaused.Invoke(); }, tv);
        tv->m_OnVideoSeek.Add([this](float seconds) { m_OnVideoSeek.Invoke(seconds); }, tv);
        tv->m_OnPorchVideoClosed.Add([this] { m_OnPorchVideoClosed.Invoke(); }, tv);
    }

    std::optional<std::string> m_CurrentVideo() const override {
        EntertainmentCenterController* tv = m_Tv.Get();
        if (!tv || !tv->m_CurrentVideo) {
            return std::nullopt;
        }
        return tv->m_CurrentVideo->ToJsonText();
    }
    platform::media::VideoPlayer* m_MediaPlayer() const override {
        EntertainmentCenterController* tv = m_Tv.Get();
        return tv ? tv->m_MediaPlayer.Get() : nullptr;
    }
    float GetVideoTimeInSeconds() const override {
        EntertainmentCenterController* tv = m_Tv.Get();
        return tv ? tv->GetVideoTimeInSeconds() : 0.0f;
    }
    void PlayVideo(const std::string& videoJson, bool autoplay, bool raiseEvent, bool porch,
                   float startTimeSeconds) override {
        EntertainmentCenterController* tv = m_Tv.Get();
        // The text is parsed only while the TV exists. An unreadable text gives null here and the
        // request is dropped, after VideoOfJson has logged a warning.
        if (auto video = tv ? VideoOfJson(videoJson) : nullptr) {
            tv->PlayVideo(video, autoplay, raiseEvent, porch, startTimeSeconds);
        }
    }
    void PlayFamilyVideo(const std::string& videoJson, bool autoplay, float startTimeSeconds,
                         bool raiseEvent) override {
        EntertainmentCenterController* tv = m_Tv.Get();
        if (auto video = tv ? VideoOfJson(videoJson) : nullptr) {
            tv->PlayFamilyVideo(video, autoplay, startTimeSeconds, raiseEvent);
        }
    }
    void SetCategory(const std::string& categoryKey) override {
        if (EntertainmentCenterController* tv = m_Tv.Get()) {
            tv->SetCategory(categoryKey);
        }
    }
    void ClearCurrentVideo() override {
        if (EntertainmentCenterController* tv = m_Tv.Get()) {
            tv->m_CurrentVideo.reset();
        }
    }
    bool CurrentVideoIsAbsentOrPorchVideo() const override {
        EntertainmentCenterController* tv = m_Tv.Get();
        // A TV that is gone counts as having no video, so the answer is then true.
        return !tv || !tv->m_CurrentVideo || tv->m_CurrentVideo->IsPorchVideo();
    }
    void ManagePorchTv(bool shouldUsePorchTv) override {
        if (EntertainmentCenterController* tv = m_Tv.Get()) {
            tv->ManagePorchTv(shouldUsePorchTv);
        }
    }
    void PlayTvVideo() override {
        if (EntertainmentCenterController* tv = m_Tv.Get()) {
            tv->PlayTvVideo();
        }
    }
    void AddMyVideosCategory() override { Call(&EntertainmentCenterController::AddMyVideosCategory); }
    void RemoveMyVideosCategory() override { Call(&EntertainmentCenterController::RemoveMyVideosCategory); }
    void AddMyVrVideosCategory() override { Call(&EntertainmentCenterController::AddMyVrVideosCategory); }
    void RemoveMyVrVideosCategory() override {
        Call(&EntertainmentCenterController::RemoveMyVrVideosCategory);
    }
    void AddMy360PhotosCategory() override { Call(&EntertainmentCenterController::AddMy360PhotosCategory); }
    void RemoveMy360PhotosCategory() override {
        Call(&EntertainmentCenterController::RemoveMy360PhotosCategory);
    }

private:
    // Runs one of the TV's parameterless methods, or does nothing once the TV is gone.
    void Call(void (EntertainmentCenterController::*operation)()) {
        if (EntertainmentCenterController* tv = m_Tv.Get()) {
            (tv->*operation)();
        }
    }

    platform::Ref<EntertainmentCenterController> m_Tv;
};

}  // namespace

// Lifecycle.

void EntertainmentCenterController::Awake() {
    // The first controller to wake stays the instance; a later one does not replace it while it
    // lives.
    if (!*gInstance) {
        gInstance = platform::Ref<EntertainmentCenterController>(this);
    }
    VideoButtons = std::make_shared<std::map<std::string, VideoButtonBase*>>();
    m_View = std::make_shared<TvView>(this);
    Seam<EntertainmentCenterView>::Set(m_Install, m_View);
}

void EntertainmentCenterController::Start() {
    if (m_MediaPlayer) {
        // The player's events are connected before the first category is set up, because that
        // setup can already open a video, whose first frame must reach OnPlayerEvent.
        m_MediaPlayer->OnEvent.Add(this, &EntertainmentCenterController::OnPlayerEvent);
    }
    ListenToControls();
    if (*PlatformContentController::CategorizedVideos) {
        SetUpFirstCategory();
    }
    // The catalogue's table may not be there yet at this point. The repeated call looks for it
    // again until it finds one.
    InvokeRepeating(kRepeatSetup, kRepeatSetupSeconds, kRepeatSetupSeconds, [this] { RepeatSetupVideos(); });
    PreparePorchTween();
    ResetTvCategoriesForUserContent();
}

void EntertainmentCenterController::OnDestroy() {
    // Clears the instance only if it is this controller, so that destroying another one leaves the
    // instance in place.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<EntertainmentCenterController>();
    }
    PorchTvTweener.Kill();
}

// A finished list video leads to the next one. A finished porch video, or an end with no current
// video, closes the porch screen instead. The start time is applied only at the first frame, from
// the value OpenOrResume left in InitialSeekTime.
void EntertainmentCenterController::OnPlayerEvent(platform::media::VideoPlayer*, VideoEvent event, int32_t) {
    if (event == VideoEvent::FinishedPlaying) {
        if (!m_CurrentVideo || m_CurrentVideo->IsPorchVideo()) {
            ManagePorchTv(false);
        } else {
            PlayNextVideo();
        }
    } else if (event == VideoEvent::FirstFrameReady) {
        SeekIfNecessary(InitialSeekTime);
    }
}

// Connects each controls view to the TV's events. Play, pause and seek are only announced here,
// and the player itself is not touched; a volume change goes straight to the settings.
void EntertainmentCenterController::ListenToControls() {
    auto& settings = platform::SettingsStore::Current();
    for (const std::shared_ptr<MediaPlayerControlsView>& controls : m_MediaPlayerControls) {
        if (!controls) {
            continue;
        }
        controls->m_OnSeekClicked.Add(
            [this](float fraction) {
                const float durationMs =
                    m_MediaPlayer ? static_cast<float>(m_MediaPlayer->DurationMs()) : 0.0f;
                // Turns the fraction of the bar into seconds: for a video of 200000 ms, a click at
                // 0.25 announces 50 seconds. Without a player the duration is 0, and so is the
                // result.
                m_OnVideoSeek.Invoke(durationMs / 1000.0f * fraction);
            },
            this);
        controls->m_OnPauseClicked.Add([this] { m_OnVideoPaused.Invoke(); }, this);
        controls->m_OnPlayClicked.Add([this] { m_OnVideoPlay.Invoke(); }, this);
        controls->m_OnVolumeChanged.Add(
            [](float volume) {
                auto& store = platform::SettingsStore::Current();
                store.SetFloat(kVolumeKey, volume);
                store.Save();
            },
            this);
        // Gives the controls the volume saved earlier, or full volume when none is stored.
        controls->OnVolumeChange(settings.GetFloat(kVolumeKey, 1.0f));
    }
}

// Selects the table's first category and loads its first video without playing it. The category
// comes first so that the video's button exists when PlayVideo looks for it to highlight.
void EntertainmentCenterController::SetUpFirstCategory() {
    const auto& table = *PlatformContentController::CategorizedVideos;
    if (!table || table->empty()) {
        return;
    }
    const auto& [key, videos] = *table->begin();
    SetCategory(key);
    if (!videos.empty()) {
        PlayVideo(videos.front(), false, true, false, 0.0f);
    }
}

// Does nothing until the catalogue's table exists, then selects the first category, loads the
// first video of the list without playing it, and cancels itself. A table that exists but is empty
// ends the repetition too.
void EntertainmentCenterController::RepeatSetupVideos() {
    const auto& table = *PlatformContentController::CategorizedVideos;
    if (!table) {
        return;
    }
    if (!table->empty()) {
        SetCategory(table->begin()->first);
    }
    if (!CurrentVideos.empty()) {
        PlayVideo(CurrentVideos.front(), false, true, false, 0.0f);
    }
    CancelInvoke(kRepeatSetup);
}

// Categories and the list.

void EntertainmentCenterController::SetCategory(const std::string& categoryKey) {
    // Choosing the current category again, in whatever case, keeps the list as it is. PlayVideo
    // relies on this: it calls here for each catalogue video, and the list is rebuilt only when
    // the category really changes.
    if (categoryKey.empty() || platform::text::EqualsIgnoreCase(categoryKey, m_CurrentCategoryString)) {
        return;
    }
    m_CurrentCategoryString = categoryKey;
    if (TvPanelController* panels = TvPanelController::Instance()) {
        panels->BlockForDuration(kPanelBlockSeconds);
    }
    Analytics("ChangedFlatVideoCategory", categoryKey);

    // The user's own categories are matched before the catalogue's table, since their lists come
    // from the family portal and not from that table.
    if (platform::text::EqualsIgnoreCase(categoryKey, kMyVideos)) {
        CurrentVideos = *FamilyPortalApiController::CurrentUserVideos;
    } else if (platform::text::EqualsIgnoreCase(categoryKey, kMyVrVideos)) {
        CurrentVideos = *FamilyPortalApiController::CurrentUserVrVideos;
    } else if (platform::text::EqualsIgnoreCase(categoryKey, kMyVrPhotos)) {
        // Photos get buttons but do not go into CurrentVideos, which holds videos only, so this
        // branch builds its own list and returns early.
        GeneratePhotoButtons(*FamilyPortalApiController::CurrentUserVrPhotos);
        SetupListHeaderForCategory(categoryKey);
        return;
    } else if (const auto& table = *PlatformContentController::CategorizedVideos) {
        if (const std::vector<ApiVideoPtr>* list = table->Find(categoryKey)) {
            CurrentVideos = *list;
        }
    }
    GenerateVideoButtons(CurrentVideos);
    SetupListHeaderForCategory(categoryKey);
}

// Empties the list for a new one. The map and m_NowWatchingButton hold raw pointers to the
// buttons, so both are reset before the buttons are destroyed.
void EntertainmentCenterController::ClearListButtons() {
    VideoButtons = std::make_shared<std::map<std::string, VideoButtonBase*>>();
    m_NowWatchingButton = nullptr;
    std::vector<Entity*> children = LiveChildren(m_ContentTransform.Get());
    // Starts at 1 because the first child is a fixed element of the list, not a button.
    for (size_t i = 1; i < children.size(); ++i) {
        platform::Destroy(children[i]);
    }
}

// Makes one button at the end of the list. It throws when the template is missing or unsuitable;
// the Generate methods catch that, log it and stop, and the buttons made so far stay.
VideoButtonBase* EntertainmentCenterController::AddListButton(const std::string& name) {
    Entity* copy = platform::Instantiate(m_ButtonPrefab, m_ContentTransform.Get(), false);
    if (!copy) {
        throw std::runtime_error("no button template \"" + m_ButtonPrefab + "\"");
    }
    copy->SetName(name);
    auto* button = copy->GetComponent<VideoButtonBase>();
    if (!button) {
        // Removes the unusable copy before throwing, so that it does not take up a position among
        // the buttons.
        platform::Destroy(copy);
        throw std::runtime_error("the button template has no VideoButtonBase");
    }
    // Two entries of one name each get a button, so the children keep the list's order; the map
    // keeps the first.
    if (!(*VideoButtons)->emplace(name, button).second) {
        platform::Log::Warning("The TV's list has \"" + name + "\" twice; both are shown");
    }
    return button;
}

void EntertainmentCenterController::GenerateVideoButtons(const std::vector<std::shared_ptr<ApiVideo>>& list) {
    ClearListButtons();
    try {
        int32_t index = 0;
        for (const std::shared_ptr<ApiVideo>& video : list) {
            if (!video) {
                continue;
            }
            // The index is written into the shared record, so it tells the video's place in the
            // list built last.
            video->SetVideoIndex(index++);
            VideoButtonBase* button = AddListButton(video->Name());
            button->SetupButton(video);
            if (button->m_Button) {
                // The handler holds the video by shared pointer, so the record stays alive for the
                // click even after the catalogue's table has changed.
                button->m_Button->onClick.Add([this, video] { OnClickVideoButton(video); }, this);
            }
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Exception generating video buttons ") + error.what());
    }
}

void EntertainmentCenterController::GeneratePhotoButtons(const std::vector<FamilyPhotoData>& list) {
    ClearListButtons();
    try {
        for (const FamilyPhotoData& photo : list) {
            VideoButtonBase* button = AddListButton(photo.Title);
            button->SetupButton(photo);
            if (button->m_Button) {
                // The handler keeps its own copy of the photo, because the list may be a
                // temporary, as it is in GenerateTestPhotos.
                button->m_Button->onClick.Add([this, photo] { OnClickPhotoButton(photo); }, this);
            }
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Exception generating photo buttons ") + error.what());
    }
}

// Sets every button in the map back to the normal colour, then paints the chosen one. That order
// is needed because the chosen button is usually in the map as well. Passing null just clears the
// highlight. Only normalColor changes; the rest of the colour block is kept.
void EntertainmentCenterController::HighlightVideoButton(VideoButtonBase* button) {
    auto paint = [](VideoButtonBase* target, platform::Color color) {
        if (target && target->m_Button) {
            platform::ui::ColorBlock colors = target->m_Button->Colors();
            colors.normalColor = color;
            target->m_Button->SetColors(colors);
        }
    };
    for (const auto& [name, listed] : **VideoButtons) {
        paint(listed, m_NormalColor);
    }
    paint(button, m_SelectedColor);
}

VideoButtonBase* EntertainmentCenterController::ButtonNamed(const std::string& name) const {
    const auto& buttons = *VideoButtons;
    // The map pointer is empty until Awake has run.
    if (!buttons) {
        return nullptr;
    }
    auto found = buttons->find(name);
    return found == buttons->end() ? nullptr : found->second;
}

// Replaces the header above the list with a copy of the category panel's entry for this category.
// When no entry matches, the list is left without a header.
void EntertainmentCenterController::SetupListHeaderForCategory(const std::string& categoryKey) {
    if (Entity* header = CurrentVideoListHeader.Get()) {
        platform::Destroy(header);
    }
    CurrentVideoListHeader = platform::Ref<Entity>();
    // Header copies are entries too while they live; only the category panel's own entries are copied.
    const std::vector<CategoryListItem*> entries = *CategoryListItem::ListItems;
    // The loop runs over a copy of ListItems, because MakeCopy creates new entries, and an entry
    // adds itself to ListItems when it starts. Growing the vector during the loop would invalidate
    // the iteration.
    for (CategoryListItem* entry : entries) {
        if (entry->m_ShouldReturnToCategoriesOnClick || entry->m_AssociatedCategory != categoryKey) {
            continue;
        }
        Entity* copy = entry->MakeCopy(m_VideoListHeaderContainer.Get());
        if (!copy) {
            continue;
        }
        copy->SetLocalScale(glm::vec3(1.0f));
        if (auto* rect = copy->GetComponent<platform::ui::RectTransform>()) {
            // Pivot and both anchors at (0.5, 1) with a zero offset put the header at the top
            // centre of its container.
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchorMin({0.5f, 1.0f});
            rect->SetAnchorMax({0.5f, 1.0f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
        copy->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy->SetLocalPosition(glm::vec3(0.0f));
        CurrentVideoListHeader = platform::Ref<Entity>(copy);
        if (auto* item = copy->GetComponent<CategoryListItem>()) {
            // Turns the copy into a way back: its click now opens the category panel, and the
            // check above skips it when a later header is made.
            item->m_ShouldReturnToCategoriesOnClick = true;
        }
    }
}

// Compares addresses, not contents, so `shown` must be one of the three members itself. A copy of
// the reference would match none of them and hide every panel.
void EntertainmentCenterController::ShowOnlyPanel(const platform::Ref<Entity>& shown) {
    for (const platform::Ref<Entity>* panel : {&m_CategoriesPanel, &m_InitialPanel, &m_VideoListPanel}) {
        if (Entity* object = panel->Get()) {
            object->SetActive(panel == &shown);
        }
    }
}

void EntertainmentCenterController::ShowCategoryPanel() {
    ShowOnlyPanel(m_CategoriesPanel);
}

void EntertainmentCenterController::ShowInitialPanel() {
    ShowOnlyPanel(m_InitialPanel);
}

void EntertainmentCenterController::ShowVideosPanel() {
    ShowOnlyPanel(m_VideoListPanel);
}

// Playing.

bool EntertainmentCenterController::IsCurrentVideo(const ApiVideo& video) const {
    return m_CurrentVideo && m_CurrentVideo->id() == video.id() &&
           m_CurrentVideo->VideoPath() == video.VideoPath();
}

// Starts a video on the TV or the porch screen. A video for the VR player is handed to the
// position controller instead, and while that player has a video of its own the TV opens nothing.
// With `autoPlay` false, a new video is loaded but not started.
void EntertainmentCenterController::PlayVideo(const std::shared_ptr<ApiVideo>& video, bool autoPlay,
                                              bool shouldTriggerNetworkEvent, bool playingOnPorchTv,
                                              float startTime) {
    if (!video) {
        return;
    }
    // Must come first: when the TV takes over from the porch, this closes the porch video and
    // clears m_CurrentVideo, so the same video is then opened again and not taken as still open.
    ManagePorchTv(playingOnPorchTv);
    if (!playingOnPorchTv && IsFlatKind(video->ContentType())) {
        // Remembered before the early returns below, so that PlayTvVideo can later start a video
        // that was asked for while the VR player was busy.
        m_CurrentTvVideo = video;
    }
    if (*VideoPlayerController::CurrentlyPlayingVideo) {
        return;
    }
    if (video->ContentType() == VideoType::uservrvideo) {
        Seam<PositionControllerView>::Get().StartVrVideo(video->ToJsonText(), false);
        return;
    }
    if (!playingOnPorchTv) {
        const auto& table = *PlatformContentController::CategorizedVideos;
        if (table && table->Contains(video->Category())) {
            // Selects the category before ShowNowWatching runs, since that looks for the video's
            // button in the current list. Videos outside the catalogue's table leave the list as
            // it is.
            SetCategory(video->Category());
        }
    }
    // m_CurrentVideo must still be the previous video here, because OpenOrResume compares against
    // it. Set any earlier, a new video would look as if it were already open and would never be
    // loaded.
    OpenOrResume(*video, autoPlay, startTime);
    ShowNowWatching(video, playingOnPorchTv);
    video->SetIsPorchVideo(playingOnPorchTv);
    m_CurrentVideo = video;
    // Callers pass false to start a video without announcing it, as PlayTvVideo does.
    if (shouldTriggerNetworkEvent) {
        m_OnVideoStarted.Invoke(video, autoPlay);
    }
    Analytics("PlayFlatVideo", video->Name(), video->PublicToken());
}

void EntertainmentCenterController::OpenOrResume(const ApiVideo& video, bool autoPlay, float startTime) {
    // Stored before the media is opened, because the first-frame event reads it to seek.
    InitialSeekTime = startTime;
    if (!m_MediaPlayer) {
        return;
    }
    if (!IsCurrentVideo(video)) {
        // When the path does not resolve, the player is left as it was.
        if (std::optional<std::string> path = MediaPathGuard::ResolveForOpening(video.VideoPath())) {
            platform::Log::Info("The TV opens \"" + video.Name() + "\"");
            // For the video already open, only `autoPlay` has an effect: it seeks at once, as no
            // new first frame is due, and plays. Without it the player is not touched.
            m_MediaPlayer->OpenMedia(*path, autoPlay);
        }
    } else if (autoPlay) {
        SeekIfNecessary(startTime);
        m_MediaPlayer->Playback().Play();
    }
}

void EntertainmentCenterController::ShowNowWatching(const std::shared_ptr<ApiVideo>& video,
                                                    bool playingOnPorchTv) {
    // The porch video is not looked up in the list, so it highlights no button and leaves the
    // description and header as they are. Only a user video's thumbnail is loaded for it.
    VideoButtonBase* button = playingOnPorchTv ? nullptr : ButtonNamed(video->Name());
    if (!button) {
        if (video->ContentType() == VideoType::uservideo) {
            ImageLoading::LoadImageIntoRawImage(video->ThumbnailPath(), m_CurrentlyWatchingRawImage, 1.0f,
                                                nullptr);
        }
        if (playingOnPorchTv) {
            return;
        }
    } else {
        ShowNowWatchingThumbnail(*button);
    }
    if (m_CurrentlyWatchingDescription) {
        m_CurrentlyWatchingDescription->SetText(video->Description());
    }
    if (m_CurrentlyWatchingHeader) {
        m_CurrentlyWatchingHeader->SetText(video->Name());
    }
    if (Entity* container = m_CurrentlyWatchingContainer.Get()) {
        // Rebuilt after both texts are set, so that the layout fits the new contents at once.
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
            container->GetComponent<platform::ui::RectTransform>());
    }
}

// Highlights the button and shows its thumbnail as the picture of the current video. It also
// follows the thumbnail's changes, since its picture may still be loading.
void EntertainmentCenterController::ShowNowWatchingThumbnail(VideoButtonBase& button) {
    HighlightVideoButton(&button);
    ButtonImage* thumbnail = button.m_Thumbnail.Get();
    if (!thumbnail) {
        return;
    }
    if (ButtonImage* earlier = m_NowWatchingButton ? m_NowWatchingButton->m_Thumbnail.Get() : nullptr) {
        earlier->m_OnImageChanged.Remove(this, &EntertainmentCenterController::OnNowWatchingImageChanged);
    }
    // Removing before adding keeps a single subscription when the same button is shown twice in a
    // row. The earlier button's thumbnail is let go just above, so its later changes no longer
    // reach the now-watching picture.
    thumbnail->m_OnImageChanged.Remove(this, &EntertainmentCenterController::OnNowWatchingImageChanged);
    thumbnail->m_OnImageChanged.Add(this, &EntertainmentCenterController::OnNowWatchingImageChanged);
    m_NowWatchingButton = &button;
    platform::ui::RawImage* raw = thumbnail->m_RawImage.Get();
    // Takes over a texture the thumbnail already has. If it has none yet,
    // OnNowWatchingImageChanged brings it when it arrives.
    if (raw && raw->Texture() && raw->Texture() != m_NowWatchingTexture && m_CurrentlyWatchingRawImage) {
        m_NowWatchingTexture = raw->Texture();
        m_CurrentlyWatchingRawImage->SetTexture(m_NowWatchingTexture);
    }
    // The now-watching picture shows the very same texture as the button, so the thumbnail must
    // not destroy it while it is in use here.
    thumbnail->m_PreventDestroyTexture = true;
    if (m_CurrentlyWatchingRawImage) {
        m_CurrentlyWatchingRawImage->SetColor(platform::Color::White());
    }
}

void EntertainmentCenterController::OnNowWatchingImageChanged(std::shared_ptr<platform::Texture> texture) {
    // While a listed button bears the current video's name, the old texture is left alone, because
    // that button may still show it. Otherwise it is destroyed, unless it is also the new one.
    const bool currentHasButton = m_CurrentVideo && ButtonNamed(m_CurrentVideo->Name());
    if (!currentHasButton && m_NowWatchingTexture && m_NowWatchingTexture != texture) {
        m_NowWatchingTexture->Destroy();
    }
    m_NowWatchingTexture = texture;
    if (m_CurrentlyWatchingRawImage) {
        m_CurrentlyWatchingRawImage->SetTexture(texture);
    }
}

void EntertainmentCenterController::OnClickVideoButton(const std::shared_ptr<ApiVideo>& video) {
    // A click on the video that is already current does nothing, so it neither restarts it nor
    // announces it again.
    if (video && !(m_CurrentVideo && *m_CurrentVideo == *video)) {
        PlayVideo(video, true, true, false, 0.0f);
    }
}

void EntertainmentCenterController::Show360Photo(const FamilyPhotoData& photo) {
    // Flat photos are ignored; the others go to the position controller as JSON text.
    if (photo.UserPhotoType != PhotoType::flat) {
        Seam<PositionControllerView>::Get().Start360Photo(photo.ToJson().dump());
    }
}

// Gives the button's place among all live children, so the fixed first element is 0 and the first
// button is 1. A button with an equal video wins at once; the first button with the same name is
// used only if there is none, and without either the result is empty.
std::optional<int32_t> EntertainmentCenterController::CurrentButtonPosition() const {
    if (!m_CurrentVideo) {
        return std::nullopt;
    }
    const std::vector<Entity*> children = LiveChildren(m_ContentTransform.Get());
    std::optional<int32_t> byName;
    for (size_t i = 0; i < children.size(); ++i) {
        auto* button = children[i]->GetComponent<VideoButtonBase>();
        if (!button) {
            continue;
        }
        // The button of this very video first: a name can be on two buttons.
        if (button->m_AssociatedVideo && *button->m_AssociatedVideo == *m_CurrentVideo) {
            return static_cast<int32_t>(i);
        }
        if (!byName && children[i]->Name() == m_CurrentVideo->Name()) {
            byName = static_cast<int32_t>(i);
        }
    }
    return byName;
}

// Plays the video `step` places from the current one and wraps at both ends. With three videos,
// the last sits at position 3: a step of 1 gives mod(3, 3) = 0, the first video. From position 1,
// a step of -1 gives mod(-1, 3) = 2, the last. It does nothing if the current video has no button.
void EntertainmentCenterController::PlayListNeighbour(int32_t step) {
    std::optional<int32_t> position = CurrentButtonPosition();
    const int32_t count = static_cast<int32_t>(CurrentVideos.size());
    if (!position || count == 0) {
        return;
    }
    // The first child is the fixed element: a button's position is its list index plus one.
    const int32_t index = mod(*position - 1 + step, count);
    PlayVideo(CurrentVideos[static_cast<size_t>(index)], true, true, false, 0.0f);
}

void EntertainmentCenterController::PlayNextVideo() {
    PlayListNeighbour(1);
}

void EntertainmentCenterController::PlayPreviousVideo() {
    PlayListNeighbour(-1);
}

// Takes the start time before the event flag, the reverse of PlayVideo, so the last two arguments
// change places here.
void EntertainmentCenterController::PlayFamilyVideo(const std::shared_ptr<ApiVideo>& video, bool autoplay,
                                                    float startTime, bool triggerCallback) {
    PlayVideo(video, autoplay, triggerCallback, false, startTime);
}

void EntertainmentCenterController::PlayVideoWithIndexAndTime(int32_t index, bool autoplay, float startTime,
                                                              bool triggerCallback) {
    // The negative check has to come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (index < 0 || static_cast<size_t>(index) >= CurrentVideos.size()) {
        platform::Log::Warning("The TV's list has no video " + std::to_string(index));
        return;
    }
    PlayVideo(CurrentVideos[static_cast<size_t>(index)], autoplay, triggerCallback, false, startTime);
}

void EntertainmentCenterController::PlayTvVideo() {
    if (!m_CurrentTvVideo) {
        return;
    }
    // Resumes the remembered TV video where the shared room is, or at 0 outside a room. It neither
    // starts playback nor raises the event, so the room is not told of it.
    PlayVideo(m_CurrentTvVideo, false, false, false, RoomVideoTime().value_or(0.0f));
}

float EntertainmentCenterController::GetVideoTimeInSeconds() const {
    // The player counts in milliseconds: 90500 becomes 90.5 seconds.
    return m_MediaPlayer ? static_cast<float>(m_MediaPlayer->Playback().TimeMs()) / 1000.0f : 0.0f;
}

void EntertainmentCenterController::SeekIfNecessary(float time) {
    // Offsets no larger than kMinimumSeekSeconds are not worth a seek. Beyond that, seconds become
    // milliseconds: 12.5 seeks to 12500.
    if (std::abs(time) > kMinimumSeekSeconds && m_MediaPlayer) {
        m_MediaPlayer->Playback().SeekFast(static_cast<int64_t>(time * 1000.0f));
    }
}

// A remainder that is never negative. In C++ the sign follows the dividend, so -1 % 3 is -1, and
// adding 3 gives 2. `m` must be above zero, which PlayListNeighbour ensures by returning on an
// empty list.
int32_t EntertainmentCenterController::mod(int32_t x, int32_t m) {
    const int32_t r = x % m;
    return r < 0 ? r + m : r;
}

// The porch TV.

void EntertainmentCenterController::PreparePorchTween() {
    Entity* porch = m_PorchTv.Get();
    if (!porch) {
        return;
    }
    // The scale is set to zero before the tween is made, so that the tween runs from nothing to
    // full size.
    porch->SetLocalScale(glm::vec3(0.0f));
    platform::Ref<Entity> porchRef(porch);
    PorchTvTweener = platform::Tweens::Scale(porch, 1.0f, kPorchTweenSeconds)
                         .SetEase(platform::Ease::InOutQuad)
                         .SetAutoKill(false)
                         .OnRewind([porchRef] {
                             if (Entity* screen = porchRef.Get()) {
                                 screen->SetActive(false);
                             }
                         });
    porch->SetActive(false);
}

// The screen is switched on before it grows, or the tween would run unseen. On closing it stays
// active while it shrinks, and the tween's rewind callback switches it off.
void EntertainmentCenterController::AnimatePorchTv(bool scaleUp) {
    if (scaleUp) {
        if (Entity* porch = m_PorchTv.Get()) {
            porch->SetActive(true);
        }
        PorchTvTweener.PlayForward();
    } else {
        PorchTvTweener.PlayBackwards();
    }
}

// Opens or closes the porch screen. Opening changes the guide's navigation state first. Closing
// stops the player only if the current video is a porch video, so a video on the TV plays on when
// this is called with false.
void EntertainmentCenterController::ManagePorchTv(bool shouldUsePorchTv) {
    if (shouldUsePorchTv) {
        CairnView& guide = Seam<CairnView>::Get();
        guide.SetNaviState(false, false);
    } else if (m_CurrentVideo && m_CurrentVideo->IsPorchVideo()) {
        if (m_MediaPlayer) {
            m_MediaPlayer->Playback().Stop();
            m_MediaPlayer->Playback().Close();
        }
        // Cleared before the event is raised, so that listeners already see the TV without a
        // current video.
        m_CurrentVideo.reset();
        m_OnPorchVideoClosed.Invoke();
    }
    AnimatePorchTv(shouldUsePorchTv);
}

// Unlike the close after a porch video has ended, a click also clears the porch video in the
// shared sync, provided the sync exists.
void EntertainmentCenterController::ClickClosePorchTvButton() {
    ManagePorchTv(false);
    VideoSyncView& sync = Seam<VideoSyncView>::Get();
    if (sync.Exists()) {
        sync.ClearPorchVideo();
    }
}

// The user's own content.

void EntertainmentCenterController::ShowUserEntry(Entity* entry, bool shown) {
    if (entry) {
        entry->SetActive(shown);
    }
    UpdateInstructions();
}

void EntertainmentCenterController::UpdateInstructions() {
    Entity* instructions = m_AddMyVideosInstructionsPanel.Get();
    if (!instructions) {
        return;
    }
    bool anyShown = false;
    for (Entity* entry : {m_MyVideosCategoryButton.Get(), m_MyVrVideosCategoryButton.Get(),
                          m_My360PhotosCategoryButton.Get()}) {
        // Looks at each entry's own active flag, so a shown entry counts even while the panel
        // around it is hidden.
        anyShown = anyShown || (entry && entry->ActiveSelf());
    }
    // The instructions appear only while none of the three entries is shown.
    instructions->SetActive(!anyShown);
}

void EntertainmentCenterController::AddMyVideosCategory() {
    ShowUserEntry(m_MyVideosCategoryButton.Get(), true);
}
void EntertainmentCenterController::RemoveMyVideosCategory() {
    ShowUserEntry(m_MyVideosCategoryButton.Get(), false);
}
void EntertainmentCenterController::AddMyVrVideosCategory() {
    ShowUserEntry(m_MyVrVideosCategoryButton.Get(), true);
}
void EntertainmentCenterController::RemoveMyVrVideosCategory() {
    ShowUserEntry(m_MyVrVideosCategoryButton.Get(), false);
}
void EntertainmentCenterController::AddMy360PhotosCategory() {
    ShowUserEntry(m_My360PhotosCategoryButton.Get(), true);
}
void EntertainmentCenterController::RemoveMy360PhotosCategory() {
    ShowUserEntry(m_My360PhotosCategoryButton.Get(), false);
}

// Brings the three entries in line with the family portal's lists: an entry is shown exactly when
// its list has something in it. With videos but no VR videos or photos, for example, only the
// first is shown and the instructions are hidden.
void EntertainmentCenterController::ResetTvCategoriesForUserContent() {
    const bool videos = !FamilyPortalApiController::CurrentUserVideos->empty();
    const bool vrVideos = !FamilyPortalApiController::CurrentUserVrVideos->empty();
    const bool photos = !FamilyPortalApiController::CurrentUserVrPhotos->empty();
    videos ? AddMyVideosCategory() : RemoveMyVideosCategory();
    vrVideos ? AddMyVrVideosCategory() : RemoveMyVrVideosCategory();
    photos ? AddMy360PhotosCategory() : RemoveMy360PhotosCategory();
}

// Fills the list with a single picture from the resources folder, used as both photo and
// thumbnail. It is marked spherical because Show360Photo ignores flat ones.
void EntertainmentCenterController::GenerateTestPhotos() {
    FamilyPhotoData photo;
    photo.PhotoUrl = (platform::FileRoots::Current().ResourcesRoot() / "Images/Test360.png").string();
    photo.ThumbnailUrl = photo.PhotoUrl;
    photo.Title = "Test 360 photo";
    photo.UserPhotoType = PhotoType::spherical;
    GeneratePhotoButtons({photo});
}

}  // namespace tessel
