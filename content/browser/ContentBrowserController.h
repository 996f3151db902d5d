#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "app/seams/AppSeams.h"
#include "content/browser/PanelType.h"
#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/ContentType.h"
#include "content/catalogue/IPlatformContent.h"
#include "content/portal/FamilyPortalApiGallery.h"
#include "content/portal/FamilyPortalPhoto.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
class Texture;
namespace ui {
class CanvasGroup;
class ScrollRect;
class SnapScrollList;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class ContentPanelBehaviour;
struct ContentBrowserView;

// The home room's one browser of content: a list of panels that opens in front of the user, one
// panel per item handed to it (VR videos, flat videos, apps, partner experiences, category tiles,
// family-portal galleries and their photos). A click plays the video, opens the next level, launches
// the app or experience, or gives a photo to the photo wall. Its statics tell the rest of the app
// about it without a reference.
class ContentBrowserController : public platform::Behaviour,
                                 public platform::events::PointerEnterHandler,
                                 public platform::events::PointerExitHandler {
public:
    // One item of a fill, whatever its record kind; exactly one member is set.
    struct Item {
        std::shared_ptr<IPlatformContent> content;
        std::shared_ptr<FamilyPortalApiGallery> gallery;
        std::shared_ptr<FamilyPortalPhoto> photo;
    };

    static constexpr float kSlideDistance = 0.15f;
    static constexpr float kAnimationSeconds = 0.4f;
    static constexpr float kPreventHideSeconds = 0.1f;
    static constexpr float kClearKeySeconds = 0.1f;
    static constexpr const char* kFirmKey = "MIRT";
    // The partner whose videos stream without a download.
    static constexpr const char* kStreamOnlyPartner = "orvello";

    // Every live content panel (null while there is no carousel); the download poller walks it.
    static inline platform::PerDevice<std::shared_ptr<std::vector<ContentPanelBehaviour*>>>
        ContentPanelBehaviours;
    // What a room object last opened the carousel for; none when closed.
    static inline platform::PerDevice<std::optional<std::string>> CurrentKey;
    static inline platform::PerDevice<std::shared_ptr<platform::Texture>> DefaultThumbnail;
    // From the end of the opening slide until the carousel starts to close.
    static inline platform::PerDevice<bool> FullyVisible;
    // The pointer is over the carousel.
    static inline platform::PerDevice<bool> CarouselHovered;

    // Scene-set fields.
    float m_DistanceFromUser = 1.2f;
    platform::Ref<platform::ui::CanvasGroup> m_CanvasGroup;
    platform::Ref<platform::ui::Text> m_TitleText;
    platform::Ref<platform::Entity> m_ContentTransform;
    // The panel template, by its name in the template registry.
    std::string m_ContentPanelPrefab;
    platform::Ref<platform::ui::ScrollRect> m_ScrollRect;
    platform::Ref<platform::ui::SnapScrollList> m_MagneticScrollRect;
    platform::Ref<platform::Entity> m_IndexObj;
    std::shared_ptr<platform::Texture> m_DefaultThumbnail;

    // Replaces the panels by one per item, set up for `type`, titles the carousel and writes the
    // analytics event. It does not open the carousel. Records are shared with the caller.
    template <typename T>
    void GenerateContentButtons(const std::vector<std::shared_ptr<T>>& contentList, ContentType type,
                                const std::string& key, const std::string& alternateTitle) {
        std::vector<Item> items;
        items.reserve(contentList.size());
        for (const std::shared_ptr<T>& record : contentList) {
            items.push_back(ItemOf(record));
        }
        Fill(items, type, key, alternateTitle);
    }
    // The same for records held by value (the portal's galleries and photos); each is copied.
    template <typename T, typename = std::enable_if_t<!std::is_pointer_v<T>>>
    void GenerateContentButtons(const std::vector<T>& contentList, ContentType type, const std::string& key,
                                const std::string& alternateTitle) {
        std::vector<Item> items;
        items.reserve(contentList.size());
        for (const T& record : contentList) {
            items.push_back(ItemOf(std::make_shared<T>(record)));
        }
        Fill(items, type, key, alternateTitle);
    }

    // Opens in front of the user, or at the pose of uiTarget (may be null).
    void Show(platform::Entity* uiTarget = nullptr);
    void ShowAtCustomLocation(const glm::vec3& position, const glm::quat& rotation);
    void Hide();
    // The opening or closing animation alone.
    void ToggleBrowserView(bool isActive);
    void ResetPreventHide();
    void ClearCurrentKey();
    void ScrollToTop();
    void StartVrVideo(const ApiVideoPtr& video);
    void StartFlatVideo(const ApiVideo& video, bool isPorchVideo);

    bool IsActive() const { return m_IsActive; }
    bool PreventHide() const { return _PreventHide; }
    const std::string& Title() const;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Item ItemOf(std::shared_ptr<IPlatformContent> content) { return {std::move(content), {}, {}}; }
    static Item ItemOf(std::shared_ptr<FamilyPortalApiGallery> gallery) {
        return {{}, std::move(gallery), {}};
    }
    static Item ItemOf(std::shared_ptr<FamilyPortalPhoto> photo) { return {{}, {}, std::move(photo)}; }

    void Fill(const std::vector<Item>& items, ContentType type, const std::string& key,
              const std::string& alternateTitle);
    void DestroyPanels();
    // Makes, sets up and activates one panel; false (and no panel left) when the item is skipped
    // or fails.
    bool AddPanel(const Item& item, ContentType type, PanelType defaultPanelType, int32_t index,
                  const std::string& key, std::string& workingTitle);
    void SetUpPanel(ContentPanelBehaviour& panel, const Item& item, ContentType type,
                    PanelType defaultPanelType, int32_t index, const std::string& key,
                    std::string& workingTitle);
    void RefreshScrolling();
    void ShowTitle(const std::string& workingTitle, const std::string& key,
                   const std::string& alternateTitle);
    platform::Routine ScrollToTopAfterLayout();
    platform::Routine ResetSnappingScroller();
    platform::Entity* FirstLivePanel() const;
    void PreventHideBriefly();
    void FaceUser();
    void CloseOtherPanels();
    void OpenGallery(const FamilyPortalApiGallery& gallery);
    void OpenCategory(const std::string& category);
    void StartExperience(const std::shared_ptr<IPlatformContent>& content);
    bool ShouldClose() const;
    void StepSnappingScroller();

    std::shared_ptr<ContentBrowserView> m_View;
    SeamInstall<ContentBrowserView> m_Install{*this};
    bool _PreventHide = false;
    platform::Sequence _contentBrowserTween;
    bool m_IsActive = false;
    std::string m_Title;
};

}  // namespace tessel
