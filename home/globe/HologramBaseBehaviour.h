#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
class Entity;
}  // namespace platform

namespace tessel {

class ContentBrowserController;
class Popup;
class TravelGlobeBehaviour;

// The globe's stand: clicked, it grows the globe to full size and makes its continents live; a
// release of the select button anywhere else (outside a drag and with the carousel shut) shrinks it
// back.
class HologramBaseBehaviour : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    static constexpr float kOpenScale = 1.0f;
    static constexpr float kClosedScale = 0.4f;
    static constexpr float kScaleSeconds = 0.5f;
    // A second change within this time of the first is ignored.
    static constexpr float kStateChangeGuardSeconds = 0.1f;

    bool isActive = false;
    platform::Ref<platform::Entity> globeObject;
    platform::Ref<platform::Collider> sphericalActivationCollider;
    std::vector<platform::Ref<platform::Collider>> globeColliders;
    platform::Ref<platform::Entity> continentCollidersRoot;
    platform::Ref<Popup> cityPopup;
    platform::Ref<TravelGlobeBehaviour> travelGlobeBehaviour;
    platform::Ref<ContentBrowserController> contentBrowserController;
    bool PreventStateChange = false;

    void SetState(bool open);
    void ResetPreventStateChange() { PreventStateChange = false; }
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Open();
    void Close();
    void ScaleTo(float scale, platform::Ease ease, platform::TweenCallback onComplete);
    void SetGlobeCollidersEnabled(bool enabled);
    bool CarouselOpen() const;
    bool RefusedByTutorial() const;
    platform::Entity* ActivationParent() const;

    platform::Tween m_GlobeScale;
    platform::Tween m_ActivationScale;
};

}  // namespace tessel
