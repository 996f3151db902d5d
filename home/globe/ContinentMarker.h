#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animator;
class Entity;
class Renderer;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace tessel {

class ContentBrowserController;
class Popup;
class TravelGlobeBehaviour;

// A continent's marker on the globe: pointed at, it lights its continent and shows the label with
// its name; clicked (outside a drag), it opens the carousel on the continent's travel categories.
class ContinentMarker : public platform::Behaviour,
                        public platform::events::PointerEnterHandler,
                        public platform::events::PointerExitHandler,
                        public platform::events::PointerClickHandler {
public:
    enum class CITYMARKERSTATE : int32_t { INACTIVE = 0, ACTIVE = 1 };

    static constexpr float kLightSeconds = 0.25f;

    platform::Ref<ContentBrowserController> m_Carousel;
    std::string m_ContentKey;
    std::string m_ContentSubKey;
    platform::Ref<platform::Entity> m_PopupPositioningObject;
    // Also the key of the continent's category mapping.
    std::string ContinentName;
    platform::Ref<Popup> CityPopup;
    platform::Ref<tessel::TravelGlobeBehaviour> TravelGlobeBehaviour;
    platform::Ref<platform::Renderer> globeRenderer;
    platform::Ref<platform::ui::RectTransform> RectTransform;
    platform::Ref<platform::ui::Button> m_button;
    platform::Ref<platform::Animator> m_Animator;

    CITYMARKERSTATE CityMarkerState() const { return m_cityMarkerState; }
    // The globe material's float that lights this continent: "_" and the name without blanks.
    std::string ContinentProperty() const;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;
    void ChangeState();
    void ChangeSprite() {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LightContinent(float value);

    CITYMARKERSTATE m_cityMarkerState = CITYMARKERSTATE::INACTIVE;
    platform::Tween m_LightTween;
};

}  // namespace tessel
