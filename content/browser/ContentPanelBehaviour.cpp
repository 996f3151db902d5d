/*
 * Drives one content card: its layout, texts, thumbnail, hover tilt, click and download button. A
 * setup call picks the layout through ConfigureForType, which also decides the text fields and the
 * object to tilt that later steps write to, so it has to come before the texts are set. Pointer
 * events feed a parallax tween and a rotation tween, and a click either scrolls the carousel to
 * the card or runs the stored action. Download changes go through ShowDownloadState, with a timed
 * guard that holds back outside updates after the user has acted. Cards share the static list and
 * hover flag of ContentBrowserController.
 */
#include "content/browser/ContentPanelBehaviour.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/seams/AppSeams.h"
#include "content/browser/ContentBrowserController.h"
#include "content/images/ButtonImage.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/math/Rotation.h"
#include "platform/render/Material.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

void SetActive(const platform::Ref<Entity>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetText(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// The icon of a player count: 1, 2, then 3 or 4; -1 for counts that have none.
int PlayerIconIndex(int count) {
    if (count == 1) {
        return 0;
    }
    if (count == 2) {
        return 1;
    }
    return count == 3 || count == 4 ? 2 : -1;
}

void ShowIcon(const platform::Ref<platform::ui::Image>& image,
              const std::vector<platform::ui::SpritePtr>& icons, int index) {
    // The sign is tested before the cast, because -1 as size_t would be a huge index. An index
    // without a sprite leaves the picture as it was.
    if (image && index >= 0 && static_cast<size_t>(index) < icons.size()) {
        image->SetSprite(icons[static_cast<size_t>(index)]);
    }
}

// The label and icon index of a usual length; Long shares Medium's icon. None has neither.
bool DurationLabel(AverageTime time, std::string& label, int& icon) {
    switch (time) {
        case AverageTime::NoLength:
            label = "No Length";
            icon = 0;
            return true;
        case AverageTime::Short:
            label = "Short";
            icon = 1;
            return true;
        case AverageTime::Medium:
            label = "Medium";
            icon = 2;
            return true;
        case AverageTime::Long:
            label = "Long";
            icon = 2;
            return true;
        default:
            return false;
    }
}

bool IsBlank(const std::string& text) {
    // An empty string counts as blank. The lambda takes unsigned char because isspace is undefined
    // for negative char values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void ContentPanelBehaviour::Awake() {
    _RectTransform = GetComponent<platform::ui::RectTransform>();
    ThumbnailButtonImage();
    // Only the carousel's snapping variant has one; without it the panel works alone.
    _MagneticScrollRect = entity()->GetComponentInParent<platform::ui::SnapScrollList>();
}

void ContentPanelBehaviour::Start() {
    // The list is itself behind a pointer that can be null, in which case the panel simply stays
    // unregistered.
    if (auto& panels = *ContentBrowserController::ContentPanelBehaviours) {
        panels->push_back(this);
    }
}

void ContentPanelBehaviour::OnDisable() {
    CancelInvoke();
    // The cancelled reset would otherwise leave the download button deaf for good.
    _PreventNextDownloadStateChange = false;
    // A click leaves a delayed call to clear this flag; CancelInvoke has just dropped it, so the
    // flag is cleared here at once.
    ContentBrowserController::CarouselHovered = false;
}

void ContentPanelBehaviour::OnDestroy() {
    CancelInvoke();
    // Killed by hand because this tween has auto-kill off and its layout is going away.
    _RotationTween.Kill();
    RemoveFromCarouselList();
}

void ContentPanelBehaviour::RemoveFromCarouselList() {
    // The list holds raw pointers, so the panel must leave it before it is gone. Erasing a panel
    // that was never added changes nothing.
    if (auto& panels = *ContentBrowserController::ContentPanelBehaviours) {
        panels->erase(std::remove(panels->begin(), panels->end(), this), panels->end());
    }
}

ButtonImage* ContentPanelBehaviour::ThumbnailButtonImage() {
    // Found on first use and then kept, so setup calls work whether or not Awake has run. The
    // search includes inactive children, as the layout holding the image may be switched off.
    if (!_ThumbnailImage) {
        _ThumbnailImage = entity()->GetComponentInChildren<ButtonImage>(true);
    }
    return _ThumbnailImage.Get();
}

// Starts with both layouts off, so a panel can be set up again with another type. Experience
// content uses the generic layout and returns early; other types share the media layout and differ
// only in their buttons. The loader is pointed at the rectangle of the chosen layout, so an image
// must be set after this call.
void ContentPanelBehaviour::ConfigureForType(PanelType type) {
    SetActive(m_GenericPanel, false);
    SetActive(m_MediaPanel, false);
    ButtonImage* loader = ThumbnailButtonImage();
    if (type == PanelType::ExperienceContent) {
        SetActive(m_GenericPanel, true);
        _TransformToRotate = m_GenericPanel;
        _ActiveTitle = m_InteractiveTitleText;
        _ActiveDescription = m_InteractiveDescriptionText;
        if (loader) {
            loader->m_Rectangle = m_ImageRectangle;
        }
        return;
    }
    HideAllButtons();
    SetActive(m_MediaPanel, true);
    _TransformToRotate = m_MediaPanel;
    _ActiveTitle = m_MediaTitleText;
    _ActiveDescription = m_MediaDescriptionText;
    GiveThumbnailItsOwnMaterial();
    if (loader) {
        loader->m_Rectangle = m_ContentRectangle;
    }
    if (type == PanelType::MediaContentNoDownload) {
        ShowGenericActionButtons("Play");
    } else if (type == PanelType::App) {
        ShowGenericActionButtons("Launch App");
    } else {
        SetActive(m_VrVideoButtons, true);
    }
}

void ContentPanelBehaviour::GiveThumbnailItsOwnMaterial() {
    // TweenParallax writes into this material, so each panel needs a clone; with a shared one,
    // hovering over one card would shimmer the others too.
    if (m_ContentRectangle && m_ParallaxMaterial) {
        m_ContentRectangle->SetMaterial(m_ParallaxMaterial->Clone());
    }
}

void ContentPanelBehaviour::SetupPanel(const std::string& title, const std::string& description,
                                       const std::string& texPath, std::function<void()> onClick,
                                       PanelType panelType) {
    m_PanelType = panelType;
    ConfigureForType(panelType);
    GiveThumbnailItsOwnMaterial();
    SetText(_ActiveTitle, title);
    SetText(_ActiveDescription, description);
    SetupThumbnailWithUrl(texPath);
    m_PanelClick = std::move(onClick);
}

void ContentPanelBehaviour::SetupInteractivePanel(const ThirdPartyExperienceData& experience,
                                                  std::function<void()> onClick) {
    m_PanelClick = std::move(onClick);
    m_PanelType = PanelType::ExperienceContent;
    ConfigureForType(m_PanelType);
    if (ButtonImage* loader = ThumbnailButtonImage(); loader && experience.ExperienceThumbnail) {
        loader->SetTexProp("_Texture", true);
        // The experience host owns the picture: shown as it is and never destroyed by the panel.
        auto texture = std::const_pointer_cast<platform::Texture>(experience.ExperienceThumbnail);
        loader->SetImage(texture, true);
    }
    // An empty name or description leaves the text that the layout already has.
    if (!experience.ExperienceName.empty()) {
        SetText(_ActiveTitle, experience.ExperienceName);
    }
    if (!experience.ExperienceDescription.empty()) {
        SetText(_ActiveDescription, experience.ExperienceDescription);
    }
    int minimum = experience.MinimumPlayers;
    int maximum = experience.MaximumPlayers;
    // A maximum of 0 means that only the minimum is given. For example, 2 and 4 give "2-4 Players"
    // with icon index 2, while 1 and 0 give "1 Player" with icon index 0. The icon follows the
    // maximum when there is one.
    if (maximum != 0) {
        SetText(m_PlayerCountText, platform::text::Format("{0}-{1} Players", minimum, maximum));
        ShowIcon(m_playerDisplay, m_playerIcons, PlayerIconIndex(maximum));
    } else {
        SetText(m_PlayerCountText,
                platform::text::Format(minimum == 1 ? "{0} Player" : "{0} Players", minimum));
        ShowIcon(m_playerDisplay, m_playerIcons, PlayerIconIndex(minimum));
    }
    std::string label;
    int icon = -1;
    if (DurationLabel(experience.AverageTime, label, icon)) {
        SetText(m_AverageGameTime, label);
        ShowIcon(m_timeDisplay, m_timeIcons, icon);
    }
}

void ContentPanelBehaviour::SetupWithType(std::function<void()> onClick, const std::string& title,
                                          const std::string& description, PanelType type,
                                          std::shared_ptr<platform::Texture> tex, const std::string& texPath,
                                          const std::string& texPropName) {
    m_PanelType = type;
    // Only logged: the panel is still set up with its texts and click action, just without a new
    // picture.
    if (!tex && texPath.empty()) {
        platform::Log::Error("No texture or tex url");
    }
    ButtonImage* loader = ThumbnailButtonImage();
    if (loader && !IsBlank(texPropName)) {
        loader->SetTexProp(texPropName, true);
    }
    ConfigureForType(type);
    // A ready texture wins over the path, which is used only when there is no texture to show.
    if (tex && loader) {
        loader->SetImage(std::move(tex), true);
    } else if (!texPath.empty()) {
        SetupThumbnailWithUrl(texPath);
    }
    m_PanelClick = std::move(onClick);
    SetText(_ActiveTitle, title);
    SetText(_ActiveDescription, description);
}

void ContentPanelBehaviour::SetupThumbnailWithUrl(const std::string& texUrl) {
    ButtonImage* loader = ThumbnailButtonImage();
    if (!loader) {
        return;
    }
    if (loader->m_RawImage) {
        loader->m_RawImage->SetAlpha(0.0f);
    }
    loader->SaveOriginalTex();
    loader->SetImage(texUrl, {}, {}, true, platform::FilterMode::Trilinear, false, true);
    // Thumbnails can be set many times on one panel; the flag keeps it to a single subscription.
    if (!m_RedrawOnImageChange) {
        m_RedrawOnImageChange = true;
        platform::Ref<ContentPanelBehaviour> self(this);
        loader->m_OnImageChanged.Add(
            [self](std::shared_ptr<platform::Texture>) {
                ContentPanelBehaviour* panel = self.Get();
                // The rectangle is looked up when the image changes and not when subscribing,
                // since ConfigureForType may have switched the loader to the other layout by then.
                platform::ui::RectangleShape* surface =
                    panel && panel->_ThumbnailImage ? panel->_ThumbnailImage->m_Rectangle.Get() : nullptr;
                if (surface) {
                    // Switching the shape off and on makes it draw again with the new image.
                    surface->SetEnabled(false);
                    surface->SetEnabled(true);
                }
            },
            this);
    }
}

void ContentPanelBehaviour::ShowGenericActionButtons(const std::string& actionText) {
    SetActive(m_VrVideoButtons, false);
    SetActive(m_GenericActionButton, true);
    SetText(m_GenericActionButtonText, actionText);
}

void ContentPanelBehaviour::HideAllButtons() {
    SetActive(m_VrVideoButtons, false);
    SetActive(m_GenericActionButton, false);
}

void ContentPanelBehaviour::ShowVrVideoActionButtons() {
    HideAllButtons();
}

void ContentPanelBehaviour::SetHoveredOff() {
    ContentBrowserController::CarouselHovered = false;
}

// Hover and click.

bool ContentPanelBehaviour::Shimmers() const {
    return m_PanelType == PanelType::MediaContent || m_PanelType == PanelType::MediaContentNoDownload ||
           m_PanelType == PanelType::App;
}

void ContentPanelBehaviour::TweenParallax(float end) {
    if (!m_ContentRectangle || !m_ContentRectangle->MaterialForRendering()) {
        return;
    }
    std::shared_ptr<platform::Material> material = m_ContentRectangle->MaterialForRendering();
    // The tween starts from the material's current value, so entering and leaving in quick
    // succession does not jump. The lambdas hold the material by shared pointer, which keeps it
    // alive for as long as the tween runs.
    platform::Tweens::To<float>(
        this, [material] { return material->GetFloat(kParallaxProperty); },
        [material](const float& value) { material->SetFloat(kParallaxProperty, value); }, end,
        kParallaxSeconds);
}

void ContentPanelBehaviour::StartParallax() {
    // _ParallaxSet stays false on this return, so OnPointerHover tries again and the shimmer
    // begins once the carousel is fully visible, even if the pointer entered earlier.
    if (!*ContentBrowserController::FullyVisible || !Shimmers()) {
        return;
    }
    TweenParallax(kParallaxOn);
    _ParallaxSet = true;
}

void ContentPanelBehaviour::OnPointerEnter(platform::events::PointerEventData&) {
    StartParallax();
}

void ContentPanelBehaviour::OnPointerHover(platform::events::PointerEventData&, glm::vec3 worldHitPoint) {
    if (m_PanelType == PanelType::ExperienceContent) {
        return;
    }
    if (!_ParallaxSet) {
        StartParallax();
    }
    glm::vec3 local = entity()->InverseTransformPoint(worldHitPoint);
    _PointerPosition = {local.x, local.y};
    // Swaps the axes, because a vertical offset tilts about x and a horizontal one about y. With k
    // for kTiltDegreesPerUnit, a hit at local (0.1, 0.2) gives (-0.2, 0.1, 0) times -k, so (0.2k,
    // -0.1k, 0) degrees.
    _RotationTarget = glm::vec3(-_PointerPosition.y, _PointerPosition.x, 0.0f) * -kTiltDegreesPerUnit;
    // While a tween is active, storing the target is enough, as its update callback reads it.
    if (!_RotationTween.IsActive()) {
        FollowRotationTarget();
    }
}

// One kept tween that chases the tilt target: every update moves its end to the latest target.
void ContentPanelBehaviour::FollowRotationTarget() {
    Entity* layout = _TransformToRotate.Get();
    if (!layout) {
        return;
    }
    platform::Ref<ContentPanelBehaviour> self(this);
    _RotationTween = platform::Tweens::LocalRotateQuaternion(
        layout, platform::math::EulerToQuaternion(_RotationTarget), kTiltSeconds);
    // With auto-kill off the tween outlasts its first arrival and can be aimed again as the
    // pointer moves; OnPointerExit and OnDestroy have to end it.
    _RotationTween.SetAutoKill(false).OnUpdate([self] {
        if (ContentPanelBehaviour* panel = self.Get()) {
            panel->_RotationTween.ChangeEndValue(platform::math::EulerToQuaternion(panel->_RotationTarget),
                                                 true);
        }
    });
}

void ContentPanelBehaviour::OnPointerExit(platform::events::PointerEventData&) {
    if (m_PanelType == PanelType::ExperienceContent) {
        return;
    }
    // The chase tween must end before the way back starts, or both would turn the same layout. The
    // handle is then emptied so that the next hover begins a new chase.
    _RotationTween.Kill();
    _RotationTween = platform::Tween();
    _ParallaxSet = false;
    if (Shimmers()) {
        TweenParallax(0.0f);
        if (Entity* layout = _TransformToRotate.Get()) {
            // The identity quaternion, w first, brings the card back to untilted.
            platform::Tweens::LocalRotateQuaternion(layout, glm::quat(1, 0, 0, 0), kParallaxSeconds);
        }
    }
}

void ContentPanelBehaviour::OnPointerClick(platform::events::PointerEventData&) {
    // In a snapping list, a click on a card that is not the current one only brings it to the
    // centre; its action needs another click. Without a list the action runs directly.
    if (platform::ui::SnapScrollList* scroller = _MagneticScrollRect.Get();
        scroller && scroller->CurrentItem() != entity()) {
        scroller->ScrollTo(scroller->IndexOf(entity()));
        return;
    }
    if (m_PanelClick) {
        // The action may refill the carousel: keep it alive while it runs.
        std::function<void()> click = m_PanelClick;
        click();
    }
    Invoke("SetHoveredOff", kHoverOffDelay, [] { ContentBrowserController::CarouselHovered = false; });
}

// The download button.

void ContentPanelBehaviour::SetupDownloadPanel(const ApiVideoPtr& video) {
    // Hidden before the state is shown, because ShowDownloadState turns the bar on again for a
    // download in progress. Without a progress bar the reference is empty and SetActive skips it.
    SetActive(platform::Ref<Entity>(m_ProgressBar ? m_ProgressBar->entity() : nullptr), false);
    if (m_DownloadButton && video) {
        platform::Ref<ContentPanelBehaviour> self(this);
        m_DownloadButton->onClick.Add(
            [self, video] {
                if (ContentPanelBehaviour* panel = self.Get()) {
                    panel->OnClickDownloadButton(video);
                }
            },
            this);
    }
    if (video) {
        // Shown directly and not through SetupDownloadButtonState, so the guard cannot swallow the
        // first state.
        ShowDownloadState(Seam<DownloadHelperView>::Get().GetDownloadStatus(*video));
    }
}

void ContentPanelBehaviour::SetupDownloadButtonState(DownloadStatus status) {
    // Updates that arrive within the guard time are dropped and not queued, so a late status
    // cannot overwrite what the user's click has just shown.
    if (_PreventNextDownloadStateChange) {
        return;
    }
    ShowDownloadState(status);
}

void ContentPanelBehaviour::ShowDownloadState(DownloadStatus status) {
    platform::ui::Image* icon = m_DownloadImage.Get();
    switch (status) {
        // Waiting, running and paused downloads look the same: the red remove icon, which matches
        // the cancel question that a click asks in these states.
        case DownloadStatus::Pending:
        case DownloadStatus::Running:
        case DownloadStatus::Paused:
            if (icon) {
                icon->SetSprite(m_RemoveDownloadSprite);
                icon->SetColor(platform::Color::Red());
            }
            if (m_ProgressBar) {
                m_ProgressBar->entity()->SetActive(true);
            }
            break;
        case DownloadStatus::Successful:
            if (icon) {
                icon->SetSprite(m_DownloadedSprite);
                icon->SetColor(platform::Color::Green());
            }
            break;
        // Covers failed or absent downloads, including the DoesNotExist that AskToCancel passes
        // after cancelling, and brings back the idle icon.
        default:
            if (icon) {
                icon->SetSprite(m_DownloadSprite);
                icon->SetColor(platform::Color::Black());
            }
            break;
    }
}

void ContentPanelBehaviour::UpdateDownloadProgress(float progress) {
    if (m_ProgressBar) {
        // Progress comes in as a percentage and the bar takes a fraction: 45 becomes 0.45.
        m_ProgressBar->SetValueImmediate(progress / 100.0f);
    }
}

void ContentPanelBehaviour::OnClickDownloadButton(const ApiVideoPtr& video) {
    // The guard also ignores repeated clicks, so a double click cannot ask twice or start a second
    // download.
    if (_PreventNextDownloadStateChange || !video) {
        return;
    }
    DownloadHelperView& downloads = Seam<DownloadHelperView>::Get();
    std::optional<int64_t> id = downloads.ActiveDownloadId(*video);
    if (!id) {
        StartDownload(*video);
        return;
    }
    switch (downloads.GetDownloadStatus(*video)) {
        case DownloadStatus::Pending:
        case DownloadStatus::Running:
        case DownloadStatus::Paused:
            AskToCancel("Cancel Download", "Do you want to stop downloading " + video->Name() + "?", *id);
            break;
        case DownloadStatus::Successful:
            AskToCancel("Delete Download", "Do you want to delete your download of " + video->Name() + "?",
                        *id);
            break;
        // The helper has an id, but the download is neither in progress nor finished, so it is
        // started afresh. This returns early because StartDownload sets the guard itself, and only
        // on success.
        default:
            StartDownload(*video);
            return;
    }
    GuardDownloadState();
}

// Progress shows only for a download the helper took on: a refused one (or one without a helper)
// leaves the idle button.
void ContentPanelBehaviour::StartDownload(ApiVideo& video) {
    DownloadHelperView& downloads = Seam<DownloadHelperView>::Get();
    // The id is compared before and after the request. None then 7, or 7 then 8, means a new
    // download; 7 then 7, or none afterwards, means that it was refused and the button stays as it
    // is.
    const std::optional<int64_t> before = downloads.ActiveDownloadId(video);
    downloads.DownloadVideo(video);
    const std::optional<int64_t> after = downloads.ActiveDownloadId(video);
    if (!after || after == before) {
        return;
    }
    ShowDownloadState(DownloadStatus::Running);
    GuardDownloadState();
}

void ContentPanelBehaviour::AskToCancel(const std::string& header, const std::string& message,
                                        int64_t downloadId) {
    platform::Ref<ContentPanelBehaviour> self(this);
    NotificationData question;
    question.HeaderText = header;
    question.MessageText = message;
    question.AcceptButtonText = "Yes";
    question.CancelButtonText = "No";
    // The answer may come after the panel is gone. The cancel uses only the copied id and still
    // goes through, while the icon is reset only if the panel exists.
    question.AcceptCallback = [self, downloadId] {
        Seam<DownloadHelperView>::Get().CancelDownload(downloadId);
        if (ContentPanelBehaviour* panel = self.Get()) {
            panel->ShowDownloadState(DownloadStatus::DoesNotExist);
        }
    };
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(question));
}

void ContentPanelBehaviour::GuardDownloadState() {
    _PreventNextDownloadStateChange = true;
    // Capturing this is possible because OnDisable and OnDestroy cancel pending calls before the
    // panel goes away.
    Invoke("ResetDownloadStateChange", kDownloadGuardSeconds, [this] { ResetDownloadStateChange(); });
}

void ContentPanelBehaviour::ResetDownloadStateChange() {
    _PreventNextDownloadStateChange = false;
}

}  // namespace tessel
