#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/seams/AppSeams.h"
#include "content/browser/PanelType.h"
#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/ThirdPartyExperienceData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Entity;
class Material;
class Texture;
namespace ui {
class Button;
class Image;
class ProgressBar;
class RectangleShape;
class RectTransform;
class SnapScrollList;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class ButtonImage;

// One tile of the content carousel: a thumbnail, a title and a description, with the buttons of its
// type (the VR-video row with its download button, one action button, or none), and for partner
// experiences the player count and the usual length. It tilts towards the pointer and shimmers while
// hovered, and runs the click action the carousel gave it.
class ContentPanelBehaviour : public platform::Behaviour,
                              public platform::events::PointerEnterHandler,
                              public platform::events::PointerExitHandler,
                              public platform::events::PointerHoverHandler,
                              public platform::events::PointerClickHandler {
public:
    using DownloadStatus = DownloadHelperView::DownloadStatus;

    static constexpr const char* kParallaxProperty = "_Parallax";
    static constexpr float kParallaxOn = 0.6f;
    static constexpr float kParallaxSeconds = 0.5f;
    static constexpr float kTiltDegreesPerUnit = 0.05f;
    static constexpr float kTiltSeconds = 0.25f;
    static constexpr float kHoverOffDelay = 0.15f;
    static constexpr float kDownloadGuardSeconds = 1.1f;

    // Scene-set fields (on the panel template).
    PanelType m_PanelType = PanelType::MediaContent;
    platform::Ref<platform::Entity> m_MediaPanel;
    platform::Ref<platform::ui::Text> m_MediaTitleText;
    platform::Ref<platform::ui::Text> m_MediaDescriptionText;
    // The thumbnail material with a "_Parallax" property; every panel draws on its own copy.
    std::shared_ptr<platform::Material> m_ParallaxMaterial;
    platform::Ref<platform::ui::RectangleShape> m_ContentRectangle;
    platform::Ref<platform::Entity> m_VrVideoButtons;
    platform::Ref<platform::Entity> m_GenericActionButton;
    platform::Ref<platform::ui::Text> m_GenericActionButtonText;
    platform::Ref<platform::Entity> m_GenericPanel;
    platform::Ref<platform::ui::Text> m_InteractiveTitleText;
    platform::Ref<platform::ui::Text> m_InteractiveDescriptionText;
    platform::Ref<platform::ui::RectangleShape> m_ImageRectangle;
    platform::Ref<platform::ui::Text> m_PlayerCountText;
    platform::Ref<platform::ui::Text> m_AverageGameTime;
    platform::Ref<platform::ui::Image> m_playerDisplay;
    platform::Ref<platform::ui::Image> m_timeDisplay;
    // Three entries of each are used.
    std::vector<platform::ui::SpritePtr> m_playerIcons;
    std::vector<platform::ui::SpritePtr> m_timeIcons;
    platform::Ref<platform::ui::ProgressBar> m_ProgressBar;
    platform::Ref<platform::ui::Button> m_DownloadButton;
    platform::Ref<platform::ui::Image> m_DownloadImage;
    // Can be downloaded; downloaded; downloading (a click cancels).
    platform::ui::SpritePtr m_DownloadSprite;
    platform::ui::SpritePtr m_DownloadedSprite;
    platform::ui::SpritePtr m_RemoveDownloadSprite;
    // The video of a VR-video panel; the download poller matches panels by it.
    ApiVideoPtr m_AssociatedVideo;

    void SetupPanel(const std::string& title, const std::string& description, const std::string& texPath,
                    std::function<void()> onClick, PanelType panelType);
    // The panel of a partner experience, from every member of its record.
    void SetupInteractivePanel(const ThirdPartyExperienceData& experience, std::function<void()> onClick);
    // A panel from a texture or a URL; tex is shown directly and texPropName, when not blank, names
    // the rectangle material's texture property.
    void SetupWithType(std::function<void()> onClick, const std::string& title,
                       const std::string& description, PanelType type, std::shared_ptr<platform::Texture> tex,
                       const std::string& texPath, const std::string& texPropName);
    void SetupThumbnailWithUrl(const std::string& texUrl);

    void SetupDownloadPanel(const ApiVideoPtr& video);
    // Ignored for 1.1 s after a download-button click, so a refresh does not undo what it showed.
    void SetupDownloadButtonState(DownloadStatus status);
    // Percent, 0 to 100.
    void UpdateDownloadProgress(float progress);
    void OnClickDownloadButton(const ApiVideoPtr& video);
    void StartDownload(ApiVideo& video);
    void ResetDownloadStateChange();

    void ShowGenericActionButtons(const std::string& actionText);
    void HideAllButtons();
    void ShowVrVideoActionButtons();
    void SetHoveredOff();

    // The thumbnail loader on the panel, looked up on first use.
    ButtonImage* ThumbnailButtonImage();
    PanelType Type() const { return m_PanelType; }
    bool ParallaxSet() const { return _ParallaxSet; }
    // The layout tilted on hover (the active one).
    platform::Entity* TransformToRotate() const { return _TransformToRotate.Get(); }
    glm::vec3 RotationTarget() const { return _RotationTarget; }
    bool DownloadStateChangePrevented() const { return _PreventNextDownloadStateChange; }
    platform::ui::Text* ActiveTitle() const { return _ActiveTitle.Get(); }
    platform::ui::Text* ActiveDescription() const { return _ActiveDescription.Get(); }

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerHover(platform::events::PointerEventData& eventData, glm::vec3 worldHitPoint) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Switches to the layout of `type`: the experience panel or the media panel with its buttons.
    void ConfigureForType(PanelType type);
    void GiveThumbnailItsOwnMaterial();
    bool Shimmers() const;
    void StartParallax();
    void TweenParallax(float end);
    void FollowRotationTarget();
    void ShowDownloadState(DownloadStatus status);
    void AskToCancel(const std::string& header, const std::string& message, int64_t downloadId);
    void GuardDownloadState();
    void RemoveFromCarouselList();

    platform::Ref<ButtonImage> _ThumbnailImage;
    platform::Ref<platform::ui::Text> _ActiveTitle;
    platform::Ref<platform::ui::Text> _ActiveDescription;
    platform::Ref<platform::ui::RectTransform> _RectTransform;
    glm::vec2 _PointerPosition{0.0f};
    platform::Ref<platform::ui::SnapScrollList> _MagneticScrollRect;
    platform::Ref<platform::Entity> _TransformToRotate;
    std::function<void()> m_PanelClick;
    bool _ParallaxSet = false;
    bool _PreventNextDownloadStateChange = false;
    glm::vec3 _RotationTarget{0.0f};
    platform::Tween _RotationTween;
    bool m_RedrawOnImageChange = false;
};

}  // namespace tessel
