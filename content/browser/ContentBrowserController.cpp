/*
 * Fills the carousel with one panel per item and opens, closes and scrolls it. A fill destroys the
 * old panels, builds new ones with their click actions, then settles the title and scroll
 * position; opening is a separate step. Clicks on a gallery or category refill the same carousel
 * one level deeper, while the others hand their record to another part of the app through a seam.
 * Update checks the closing rule each frame, and a short hold after opening or refilling keeps
 * that rule from acting. The per-device statics and the installed CarouselView let other code read
 * the carousel without a reference to it.
 */
#include "content/browser/ContentBrowserController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "app/input/RaycastHelper.h"
#include "app/input/UserInputController.h"
#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "content/browser/ContentPanelBehaviour.h"
#include "content/catalogue/AppContent.h"
#include "content/catalogue/ContentCategory.h"
#include "content/catalogue/InteractiveContent.h"
#include "content/catalogue/PlatformContentController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/scenes/SceneManager.h"
#include "platform/text/CaseMapping.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace tessel {
namespace {

using platform::Entity;
using Position::UserPosition;

// The headset types that open the carousel at the pose of the object that asks for it.
constexpr int32_t kTargetPoseHeadsets[] = {8, 4101};

// Built once: the name is longer than a short string holds, and hiding comes with every click.
const std::string kHideContentCarouselEvent = "HideContentCarousel";

// An empty string counts as blank, since all_of holds for an empty range. The characters go in as
// unsigned char because isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Both sides are lowered, so the case of neither matters. An empty word is found in every text.
bool ContainsIgnoringCase(const std::string& text, const std::string& word) {
    return platform::text::ToLowerInvariant(text).find(platform::text::ToLowerInvariant(word)) !=
           std::string::npos;
}

// The display label of a category name, when the mappings give a non-blank one.
std::optional<std::string> MappedLabel(const std::string& name) {
    const auto& mappings = *PlatformContentController::CategoryMappings;
    // The table can be null; names are then shown as they are.
    if (!mappings) {
        return std::nullopt;
    }
    auto it = mappings->find(name);
    // A blank label counts as no label, so DisplayName falls back to the name instead of showing
    // an empty caption.
    if (it == mappings->end() || IsBlank(it->second.Label)) {
        return std::nullopt;
    }
    return it->second.Label;
}

std::string DisplayName(const std::string& name) {
    return MappedLabel(name).value_or(name);
}

// The item's record as the kind the content type needs; a record of another kind is this item's
// failure.
template <typename Record>
std::shared_ptr<Record> Require(const ContentBrowserController::Item& item, const char* kind) {
    // The cast gives null both for an empty content member and for a record of another kind, so
    // both end in the throw. AddPanel catches it, which costs this one panel and not the whole
    // fill.
    auto record = std::dynamic_pointer_cast<Record>(item.content);
    if (!record) {
        throw std::runtime_error(std::string("the item is not ") + kind);
    }
    return record;
}

// The overload for galleries and photos, which Item already holds under their own type: only a
// null check is needed, with no cast.
template <typename Record>
std::shared_ptr<Record> Require(const std::shared_ptr<Record>& record, const char* kind) {
    if (!record) {
        throw std::runtime_error(std::string("the item is not ") + kind);
    }
    return record;
}

// What the rest of the app reads of the carousel and asks of it.
class CarouselView : public ContentBrowserView {
public:
    // The calls that act on the carousel test m_Carousel first and do nothing when it is empty, so
    // callers of the seam need no check of their own.
    explicit CarouselView(ContentBrowserController* carousel) : m_Carousel(carousel) {}

    bool Exists() const override { return static_cast<bool>(m_Carousel); }
    bool m_IsActive() const override { return m_Carousel && m_Carousel->IsActive(); }
    bool CarouselHovered() const override { return *ContentBrowserController::CarouselHovered; }
    std::shared_ptr<platform::Texture> DefaultThumbnail() const override {
        // A carousel without a texture of its own falls back to the base view's default.
        const auto& texture = *ContentBrowserController::DefaultThumbnail;
        return texture ? texture : ContentBrowserView::DefaultThumbnail();
    }
    void GenerateContentButtons(const std::vector<std::shared_ptr<IPlatformContent>>& entries,
                                ContentType type, const std::string& titleKey,
                                const std::string& alternateTitle) override {
        if (ContentBrowserController* carousel = m_Carousel.Get()) {
            carousel->GenerateContentButtons(entries, type, titleKey, alternateTitle);
        }
    }
    void Show() override {
        if (ContentBrowserController* carousel = m_Carousel.Get()) {
            // With no target, Show takes the branch that places the carousel in front of the user
            // on every headset type.
            carousel->Show(nullptr);
        }
    }
    void Hide() override {
        if (ContentBrowserController* carousel = m_Carousel.Get()) {
            carousel->Hide();
        }
    }
    void ShowAtCustomLocation(const glm::vec3& position, const glm::quat& rotation) override {
        if (ContentBrowserController* carousel = m_Carousel.Get()) {
            carousel->ShowAtCustomLocation(position, rotation);
        }
    }

private:
    platform::Ref<ContentBrowserController> m_Carousel;
};

}  // namespace

// Lifecycle.

void ContentBrowserController::Awake() {
    // The panel list and thumbnail are in place before the view is installed, so code that reaches
    // the carousel through the seam finds them ready.
    ContentPanelBehaviours = std::make_shared<std::vector<ContentPanelBehaviour*>>();
    DefaultThumbnail = m_DefaultThumbnail;
    m_View = std::make_shared<CarouselView>(this);
    Seam<ContentBrowserView>::Set(m_Install, m_View);
}

void ContentBrowserController::Start() {
    // Starts out invisible and transparent to the pointer, which matches m_IsActive being false: a
    // Hide before the first opening starts no animation.
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(0.0f);
        m_CanvasGroup->SetBlocksRaycasts(false);
    }
    _contentBrowserTween = platform::Tweens::CreateSequence();
    // Auto-kill is off so that the sequence outlives its first animation and ToggleBrowserView can
    // append to it again.
    _contentBrowserTween.SetAutoKill(false).SetTarget(this);
    Seam<InterstitialView>::Get().SetActive(false);
}

// The flags are static and would otherwise keep their last values while the carousel is off. A
// hover flag left true would make ShouldClose refuse every time.
void ContentBrowserController::OnDisable() {
    FullyVisible = false;
    CarouselHovered = false;
}

void ContentBrowserController::OnDestroy() {
    FullyVisible = false;
    CarouselHovered = false;
    ContentPanelBehaviours = nullptr;
}

void ContentBrowserController::OnPointerEnter(platform::events::PointerEventData&) {
    CarouselHovered = true;
}

void ContentBrowserController::OnPointerExit(platform::events::PointerEventData&) {
    CarouselHovered = false;
}

// Filling.

void ContentBrowserController::Fill(const std::vector<Item>& items, ContentType type, const std::string& key,
                                    const std::string& alternateTitle) {
    // Passed by reference down to SetUpPanel, which may replace it; ShowTitle then weighs it
    // against the alternate title and the mapped label.
    std::string workingTitle = key;
    // A failure here is logged and the fill carries on, so the analytics event, scrolling and
    // title still follow. Failures of single items are already caught in AddPanel.
    try {
        DestroyPanels();
        PanelType defaultPanelType =
            type == ContentType::FlatVideo ? PanelType::MediaContentNoDownload : PanelType::MediaContent;
        int32_t index = 0;
        for (const Item& item : items) {
            // The index moves on only for panels that were made, so it has no gaps: if the second
            // of three videos fails, the first gets 0 and the third gets 1.
            if (AddPanel(item, type, defaultPanelType, index, key, workingTitle)) {
                ++index;
            }
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Exception generating content buttons ") + error.what());
    }
    Seam<AnalyticsView>::Get().WriteEvent("ShowContentCarousel", key, std::nullopt);
    if (m_IndexObj) {
        m_IndexObj->SetActive(items.size() > 1);
    }
    RefreshScrolling();
    ShowTitle(workingTitle, key, alternateTitle);
    // The routine is started only while the carousel is active in the hierarchy, as in
    // RefreshScrolling.
    if (m_MagneticScrollRect && entity()->ActiveInHierarchy()) {
        StartRoutine(ResetSnappingScroller());
    }
}

void ContentBrowserController::DestroyPanels() {
    // Without a parent there is nowhere to put panels; the throw leaves Fill's try block before
    // any is made.
    if (!m_ContentTransform) {
        throw std::runtime_error("the carousel has no content transform");
    }
    // Their destruction completes at the end of the frame; until then they stay among the children.
    std::vector<Entity*> old = m_ContentTransform->Children();
    // The walk goes over a copy of the child list, so it does not depend on what Destroy does to
    // the original.
    for (Entity* panel : old) {
        platform::Destroy(panel);
    }
}

bool ContentBrowserController::AddPanel(const Item& item, ContentType type, PanelType defaultPanelType,
                                        int32_t index, const std::string& key, std::string& workingTitle) {
    Entity* object = nullptr;
    try {
        object = platform::Instantiate(m_ContentPanelPrefab, m_ContentTransform.Get());
        auto* panel = object ? object->GetComponentInChildren<ContentPanelBehaviour>(true) : nullptr;
        if (!panel) {
            throw std::runtime_error("the panel template \"" + m_ContentPanelPrefab +
                                     "\" has no content panel");
        }
        // A gallery without photos has neither a thumbnail nor a next level to open, so its fresh
        // panel is dropped without an error. A null gallery passes this test and fails in
        // SetUpPanel, where it is logged.
        if (type == ContentType::Gallery && item.gallery &&
            (!item.gallery->Photos || item.gallery->Photos->empty())) {
            platform::Destroy(object);
            return false;
        }
        SetUpPanel(*panel, item, type, defaultPanelType, index, key, workingTitle);
        // Activation comes last, after a setup that did not throw.
        object->SetActive(true);
        return true;
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Could not set up a content panel: ") + error.what());
        // Object is still null when Instantiate itself threw or returned nothing; otherwise the
        // half-made panel must go, or it would stay among the children.
        if (object) {
            platform::Destroy(object);
        }
        return false;
    }
}

void ContentBrowserController::SetUpPanel(ContentPanelBehaviour& panel, const Item& item, ContentType type,
                                          PanelType defaultPanelType, int32_t index, const std::string& key,
                                          std::string& workingTitle) {
    // Click actions capture this reference instead of the bare pointer, because they run later and
    // have to check that the carousel is still there.
    platform::Ref<ContentBrowserController> self(this);
    switch (type) {
        case ContentType::VrVideo: {
            ApiVideoPtr video = Require<ApiVideo>(item, "a video");
            // Writes into the record shared with the caller, so the index lasts beyond this fill
            // and is overwritten by the next fill holding the same video.
            video->SetVideoIndex(index);
            // With this key the title becomes a video's name. Each video overwrites it in turn, so
            // the last one to get this far wins.
            if (platform::text::EqualsIgnoreCase(key, kFirmKey)) {
                workingTitle = video->Name();
            }
            panel.SetupDownloadPanel(video);
            panel.m_AssociatedVideo = video;
            // The choice rests on the video path alone: a path with the partner's word anywhere in
            // it, in any case, gets a panel without a download.
            PanelType panelType = ContainsIgnoringCase(video->VideoPath(), kStreamOnlyPartner)
                                      ? PanelType::MediaContentNoDownload
                                      : PanelType::MediaContent;
            panel.SetupPanel(
                DisplayName(video->Name()), video->Description(), video->ThumbnailPath(),
                [self, video] {
                    if (ContentBrowserController* carousel = self.Get()) {
                        carousel->StartVrVideo(video);
                    }
                },
                panelType);
            return;
        }
        case ContentType::App: {
            AppContentPtr app = Require<AppContent>(item, "an app");
            panel.SetupPanel(
                app->Name(), app->Description(), app->ThumbnailPath(),
                [app] {
                    // Works without the carousel, so it captures only the app. The app is set
                    // before the interstitial is activated, and while that is active ShouldClose
                    // keeps the carousel open.
                    InterstitialView& interstitial = Seam<InterstitialView>::Get();
                    interstitial.SetApp(app);
                    interstitial.SetActive(true);
                },
                PanelType::App);
            return;
        }
        case ContentType::FlatVideo: {
            ApiVideoPtr video = Require<ApiVideo>(item, "a video");
            panel.SetupPanel(
                DisplayName(video->Name()), video->Description(), video->ThumbnailPath(),
                [self, video] {
                    if (ContentBrowserController* carousel = self.Get()) {
                        // True skips the move to the Entertainment position, so the user stays put
                        // while the video plays.
                        carousel->StartFlatVideo(*video, true);
                        carousel->Hide();
                    }
                },
                PanelType::MediaContentNoDownload);
            return;
        }
        case ContentType::Interactive: {
            auto experience = Require<InteractiveContent>(item, "a partner experience");
            panel.SetupInteractivePanel(experience->ExperienceData, [self, experience] {
                if (ContentBrowserController* carousel = self.Get()) {
                    carousel->StartExperience(experience);
                }
            });
            return;
        }
        case ContentType::Gallery: {
            // The title stands in for the description too, and the first photo serves as the
            // thumbnail. Missing optional values become empty strings.
            auto gallery = Require(item.gallery, "a gallery");
            std::string title = gallery->Title.value_or("");
            std::string firstPhoto = gallery->Photos && !gallery->Photos->empty()
                                         ? gallery->Photos->front().PhotoUrl.value_or("")
                                         : "";
            panel.SetupPanel(
                title, title, firstPhoto,
                [self, gallery] {
                    if (ContentBrowserController* carousel = self.Get()) {
                        carousel->OpenGallery(*gallery);
                    }
                },
                PanelType::MediaContent);
            panel.HideAllButtons();
            return;
        }
        case ContentType::GalleryPhoto: {
            auto photo = Require(item.photo, "a gallery photo");
            std::string title = photo->Title.value_or("");
            panel.SetupPanel(
                title, title, photo->PhotoUrl.value_or(""),
                [self, photo] {
                    // The photo travels as JSON text. It is handed over before the carousel is
                    // looked up, so the photo wall gets it even if the carousel has gone.
                    Seam<FamilyPhotosView>::Get().SetNewPhotoForCurrentlySelected(photo->ToJson().dump());
                    if (ContentBrowserController* carousel = self.Get()) {
                        carousel->Hide();
                    }
                },
                PanelType::MediaContent);
            panel.ShowGenericActionButtons("Set Photo");
            return;
        }
        case ContentType::ContentCategory: {
            auto category = Require<ContentCategory>(item, "a category");
            // The tile shows the mapped name, but the click looks videos up by Category(), which
            // is a separate value.
            panel.SetupPanel(
                DisplayName(category->Name()), category->Name(), category->ThumbnailPath(),
                [self, category] {
                    if (ContentBrowserController* carousel = self.Get()) {
                        carousel->OpenCategory(category->Category());
                    }
                },
                PanelType::MediaContent);
            panel.HideAllButtons();
            return;
        }
        default: {
            // Content of the remaining types gets a panel with an empty click action.
            auto content = Require<IPlatformContent>(item, "content");
            panel.SetupPanel(DisplayName(content->Name()), content->Description(), content->ThumbnailPath(),
                             {}, defaultPanelType);
            return;
        }
    }
}

void ContentBrowserController::RefreshScrolling() {
    if (!m_ScrollRect) {
        return;
    }
    platform::ui::LayoutRebuilder::RebuildAllCanvases();
    if (entity()->ActiveInHierarchy()) {
        StartRoutine(ScrollToTopAfterLayout());
    } else {
        // An inactive carousel runs no routine, so it is scrolled once, at once.
        ScrollToTop();
    }
}

// Scrolls now and again two frame ends later. The destroyed panels stay among the children until
// the end of this frame, so the first layout can still include them.
platform::Routine ContentBrowserController::ScrollToTopAfterLayout() {
    ScrollToTop();
    co_await platform::EndOfFrame{};
    co_await platform::EndOfFrame{};
    ScrollToTop();
}

void ContentBrowserController::ScrollToTop() {
    // The layout is rebuilt before the position is set, because the normalised position is
    // relative to the content's height. 1 is the top.
    if (m_ContentTransform) {
        if (auto* rect = m_ContentTransform->GetComponent<platform::ui::RectTransform>()) {
            platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }
    }
    if (m_ScrollRect) {
        m_ScrollRect->SetVerticalNormalizedPosition(1.0f);
    }
}

// The later source wins: working title, then a non-blank alternate title, then the mapped label of
// the key. With key "Nature", alternate "Outdoors" and a label "Green Places" the result is "Green
// Places"; without the label it is "Outdoors", and without both "Nature".
void ContentBrowserController::ShowTitle(const std::string& workingTitle, const std::string& key,
                                         const std::string& alternateTitle) {
    m_Title = workingTitle;
    if (!IsBlank(alternateTitle)) {
        m_Title = alternateTitle;
    }
    if (std::optional<std::string> label = MappedLabel(key)) {
        m_Title = *label;
    }
    if (m_TitleText) {
        m_TitleText->SetText(m_Title);
    }
}

const std::string& ContentBrowserController::Title() const {
    return m_Title;
}

// Right after a fill the old panels are still among the children, waiting for destruction, so the
// first child may be one of them. Null means there is no live panel.
Entity* ContentBrowserController::FirstLivePanel() const {
    if (!m_ContentTransform) {
        return nullptr;
    }
    for (Entity* child : m_ContentTransform->Children()) {
        if (!child->IsDestroyPending()) {
            return child;
        }
    }
    return nullptr;
}

// Makes the snapping scroller measure the new panels: the first one goes off for a frame.
platform::Routine ContentBrowserController::ResetSnappingScroller() {
    // Held as a reference because another fill may destroy the panel during the frame of waiting;
    // it is checked again before it is switched back on.
    platform::Ref<Entity> first(FirstLivePanel());
    if (!first) {
        co_return;
    }
    first->SetActive(false);
    co_await platform::NextFrame{};
    if (first && !first->IsDestroyPending()) {
        first->SetActive(true);
    }
    // The list measures its items by their places: lay the row out again now that the first is back.
    if (auto* rect =
            m_ContentTransform ? m_ContentTransform->GetComponent<platform::ui::RectTransform>() : nullptr) {
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    // Comes after the layout pass so that the reset works from the panels' final places.
    if (m_MagneticScrollRect) {
        m_MagneticScrollRect->ResetToStart();
    }
}

// Click actions.

void ContentBrowserController::StartVrVideo(const ApiVideoPtr& video) {
    // The key goes at once here, even for a null video, whereas Hide clears it after a delay.
    CurrentKey = std::nullopt;
    if (video) {
        Seam<PositionControllerView>::Get().StartVrVideo(video->ToJsonText(), false);
    }
}

void ContentBrowserController::StartFlatVideo(const ApiVideo& video, bool isPorchVideo) {
    // The parameter decides only whether the user is moved. The porch flag passed to the player
    // comes from the category, so "Chair Workout" sets it whatever the parameter says.
    if (!isPorchVideo) {
        Seam<PositionControllerView>::Get().SetUserPosition(UserPosition::Entertainment);
    }
    std::string category = platform::text::ToLowerInvariant(video.Category());
    bool porch =
        category.find("wellness") != std::string::npos || category.find("workout") != std::string::npos;
    Seam<EntertainmentCenterView>::Get().PlayVideo(video.ToJsonText(), true, true, porch, 0.0f);
}

void ContentBrowserController::StartExperience(const std::shared_ptr<IPlatformContent>& content) {
    // A null record or one of another kind ends the call with nothing changed.
    auto experience = std::dynamic_pointer_cast<InteractiveContent>(content);
    if (!experience) {
        return;
    }
    ThirdPartyExperienceView& host = Seam<ThirdPartyExperienceView>::Get();
    host.StartThirdPartyExperience(experience->ExperienceData);
    // A deep link leaves the carousel open; the other experience types close it.
    if (experience->ExperienceData.ExperienceType != ThirdPartyExperienceType::DeepLink) {
        Hide();
    }
    // Has to follow Hide, which may itself show the select button when the user is at the
    // third-party table.
    host.HideSelectButton();
}

void ContentBrowserController::OpenGallery(const FamilyPortalApiGallery& gallery) {
    // The click that opens the next level also ends in a release, and the panels under the pointer
    // are being replaced. The hold keeps that release from closing the carousel.
    PreventHideBriefly();
    // No photo list is treated as an empty one, which leaves the carousel with a title and no
    // panels.
    std::vector<FamilyPortalPhoto> photos = gallery.Photos.value_or(std::vector<FamilyPortalPhoto>{});
    GenerateContentButtons(photos, ContentType::GalleryPhoto, gallery.Title.value_or(""), "");
}

void ContentBrowserController::OpenCategory(const std::string& category) {
    PreventHideBriefly();
    std::vector<ApiVideoPtr> videos;
    // With no table or an unknown category the list stays empty, and the refill still runs: the
    // old tiles go and the title changes.
    if (const auto& table = *PlatformContentController::VrVideos) {
        if (const std::vector<ApiVideoPtr>* found = table->Find(category)) {
            videos = *found;
        }
    }
    GenerateContentButtons(videos, ContentType::VrVideo, category, "");
}

// Opening and closing.

void ContentBrowserController::PreventHideBriefly() {
    // For 0.1 seconds ShouldClose answers no. Direct calls to Hide are not held back.
    _PreventHide = true;
    Invoke("ResetPreventHide", kPreventHideSeconds, [this] { ResetPreventHide(); });
}

void ContentBrowserController::ResetPreventHide() {
    _PreventHide = false;
}

void ContentBrowserController::ClearCurrentKey() {
    CurrentKey = std::nullopt;
}

void ContentBrowserController::CloseOtherPanels() {
    if (QuickMenuView& quickMenu = Seam<QuickMenuView>::Get(); quickMenu.IsOpen()) {
        quickMenu.ForceClose();
    }
    if (HelpCanvasView& help = Seam<HelpCanvasView>::Get(); help.IsActive()) {
        help.ClickClose();
    }
}

void ContentBrowserController::FaceUser() {
    Entity* camera = CameraController::MainCameraObj();
    if (!camera) {
        return;
    }
    // Points from the camera to the carousel, so its forward axis leads away from the user.
    // ToggleBrowserView relies on this for the direction of its slide.
    glm::vec3 away = entity()->Position() - camera->Position();
    // A zero vector has no direction to look along; the rotation then stays as it was.
    if (away != glm::vec3(0.0f)) {
        entity()->SetRotation(platform::math::LookRotation(away));
    }
}

void ContentBrowserController::Show(Entity* uiTarget) {
    Seam<ThirdPartyExperienceView>::Get().HideSelectButton();
    int32_t headset = PlatformController::HeadsetType();
    bool targetPoseHeadset = std::find(std::begin(kTargetPoseHeadsets), std::end(kTargetPoseHeadsets),
                                       headset) != std::end(kTargetPoseHeadsets);
    // The target's pose is used only when there is a target and the headset type is listed. In
    // every other case the carousel goes in front of the user.
    if (!uiTarget || !targetPoseHeadset) {
        if (Entity* container = CameraController::CameraContainer()) {
            glm::vec3 forward = container->Forward();
            // Normalising a zero vector would divide by zero and put the carousel at an invalid
            // position.
            if (forward != glm::vec3(0.0f)) {
                forward = glm::normalize(forward);
            }
            entity()->SetPosition(container->Position() + forward * m_DistanceFromUser);
        }
        CameraController::PositionObjectInFrontOfCamera(entity(), m_DistanceFromUser);
        CloseOtherPanels();
    } else {
        entity()->SetPosition(uiTarget->Position());
        // FaceUser turns the carousel again right after this, so the target's rotation lasts only
        // when there is no main camera or the camera is at the very same point.
        entity()->SetRotation(uiTarget->Rotation());
    }
    FaceUser();
    ToggleBrowserView(true);
    PreventHideBriefly();
}

// Keeps the given rotation as it is, without FaceUser, so the opening slide runs along that
// rotation's forward axis. Unlike Show, it leaves the help canvas open.
void ContentBrowserController::ShowAtCustomLocation(const glm::vec3& position, const glm::quat& rotation) {
    Seam<ThirdPartyExperienceView>::Get().HideSelectButton();
    if (QuickMenuView& quickMenu = Seam<QuickMenuView>::Get(); quickMenu.IsOpen()) {
        quickMenu.ForceClose();
    }
    entity()->SetPosition(position);
    entity()->SetRotation(rotation);
    ToggleBrowserView(true);
    PreventHideBriefly();
}

void ContentBrowserController::ToggleBrowserView(bool isActive) {
    // Every release of the trigger away from the carousel asks to hide it. Once it is hidden (or on
    // its way out) another fade and slide would only queue up behind the first, pushing the hidden
    // carousel further off each time and holding back the next opening for as long as they take.
    const bool alreadyHidden = !isActive && !m_IsActive;
    m_IsActive = isActive;
    if (m_CanvasGroup) {
        // Takes effect at once, ahead of the animation, so a carousel that is fading out no longer
        // blocks the pointer.
        m_CanvasGroup->SetBlocksRaycasts(isActive);
    }
    if (alreadyHidden) {
        return;
    }
    // A sequence that has ended for good cannot take new tweens, so a fresh one is made with the
    // same settings.
    if (!_contentBrowserTween.IsActive()) {
        _contentBrowserTween = platform::Tweens::CreateSequence();
        _contentBrowserTween.SetAutoKill(false).SetTarget(this);
    }
    Entity* self = entity();
    glm::vec3 position = self->Position();
    // For a carousel at z 1.2 facing along +z this is z 1.35: opening slides from 1.35 to 1.2,
    // closing from 1.2 to 1.35. Closing leaves it there, so an opening has to set the position
    // first, as both Show methods do.
    glm::vec3 away = position + self->Forward() * kSlideDistance;
    platform::Ease ease = isActive ? platform::Ease::OutCirc : platform::Ease::InCirc;
    platform::Tween fade;
    if (m_CanvasGroup) {
        fade = platform::Tweens::Fade(m_CanvasGroup.Get(), isActive ? 1.0f : 0.0f, kAnimationSeconds);
        fade.SetEase(ease);
        _contentBrowserTween.Append(fade);
    }
    platform::Tween slide;
    if (isActive) {
        // From the point away from the user back to the carousel's place.
        slide = platform::Tweens::To<glm::vec3>(
            self, [away] { return away; }, [self](const glm::vec3& p) { self->SetPosition(p); }, position,
            kAnimationSeconds);
        // The carousel counts as fully visible only once the slide has finished, while m_IsActive
        // is already true from the start of the opening.
        slide.OnComplete([] { ContentBrowserController::FullyVisible = true; });
    } else {
        FullyVisible = false;
        slide = platform::Tweens::Move(self, away, kAnimationSeconds);
    }
    slide.SetEase(ease);
    // Joining makes the slide run together with the fade just appended. Without a canvas group
    // there is no fade from this call to join, so the slide is appended by itself.
    if (fade.IsActive()) {
        _contentBrowserTween.Join(slide);
    } else {
        _contentBrowserTween.Append(slide);
    }
}

void ContentBrowserController::Hide() {
    // Delayed by 0.1 seconds, so code that runs in the same click can still read what the carousel
    // was opened for.
    Invoke("ClearCurrentKey", kClearKeySeconds, [this] { ClearCurrentKey(); });
    Seam<InterstitialView>::Get().SetActive(false);
    ToggleBrowserView(false);
    Seam<AnalyticsView>::Get().WriteEvent(kHideContentCarouselEvent, std::nullopt, std::nullopt);
    PositionControllerView& position = Seam<PositionControllerView>::Get();
    ThirdPartyExperienceView& host = Seam<ThirdPartyExperienceView>::Get();
    // The select button returns only at index 0 of the third-party table, and only when no
    // experience is running there.
    if (position.CurrentPosition() == UserPosition::ThirdPartyTable && position.CurrentPositionIndex() == 0 &&
        !host.CurrentThirdPartyExperience()) {
        host.ShowSelectButton();
    }
}

// The closing rule, each frame whether the carousel is open or not.

bool ContentBrowserController::ShouldClose() const {
    // Only the frame of a button release can close the carousel, and not while it is hovered, held
    // open or being dragged. The open state is not tested: for a hidden carousel Hide still runs
    // and writes its event, and ToggleBrowserView skips the animation.
    if (!*UserInputController::ButtonOneUp || *CarouselHovered || _PreventHide ||
        RaycastHelper::IsDragging()) {
        return false;
    }
    // The interstitial and a playing tutorial also keep the carousel open, since a release there
    // is not a click away from it.
    const InterstitialView& interstitial = Seam<InterstitialView>::Get();
    return !interstitial.IsActive() && !interstitial.IsHovered() &&
           !Seam<TutorialView>::Get().IsTutorialPlaying();
}

void ContentBrowserController::StepSnappingScroller() {
    platform::ui::SnapScrollList* scroller = m_MagneticScrollRect.Get();
    // The snapping scroller is optional; without it the direction buttons do nothing here.
    if (!scroller) {
        return;
    }
    const platform::HeadsetRuntime& runtime = platform::HeadsetRuntime::Current();
    if (runtime.GetDown(platform::Button::DpadLeft)) {
        scroller->ScrollForward();
    } else if (runtime.GetDown(platform::Button::DpadRight)) {
        scroller->ScrollBack();
    }
}

void ContentBrowserController::Update() {
    if (ShouldClose()) {
        Hide();
    }
    StepSnappingScroller();
}

}  // namespace tessel
