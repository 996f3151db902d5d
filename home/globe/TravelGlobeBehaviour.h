#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/catalogue/ContentCategory.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
class Entity;
class Renderer;
}  // namespace platform

namespace tessel {

class ContentBrowserController;
class Popup;

// The travel globe: it spins by itself, the user takes hold of it by pointing at it and pressing
// the select button, turns it by dragging, and lets go; the idle spin comes back after a cool-down.
class TravelGlobeBehaviour : public platform::Behaviour {
public:
    static constexpr float kPointingRange = 100.0f;
    // How far the hit point moves before holding the globe counts as a drag.
    static constexpr float kDragThreshold = 0.1f;
    static constexpr float kResetDragSeconds = 0.1f;
    static constexpr float kSpinReturnSeconds = 1.0f;
    static constexpr const char* kRimProperty = "_RimFalloff";

    float ActivityCooldown = 2.0f;
    float Momentum = 0.0f;
    // Degrees per second about the globe's own axes.
    glm::vec3 AmbientSpeed{0.0f, 10.0f, 0.0f};
    platform::Ref<platform::Entity> GlobeObject;
    platform::Ref<Popup> PopupLabel;
    platform::Ref<platform::Collider> RaycastCollider;
    platform::Ref<platform::Renderer> GlobeRenderer;
    bool m_PointedAtGlobeLastFrame = false;
    bool m_CurrentlyPointingAtGlobe = false;
    platform::Ref<ContentBrowserController> m_ContentBrowserController;
    std::vector<ContentCategory> m_Continents;
    float activityValue = 0.0f;
    bool isActive = false;
    glm::vec3 initialDownPosition{0.0f};
    glm::vec3 newDownPosition{0.0f};
    bool m_IsDragging = false;

    // Opens the carousel on one tile per travel category of the continent that has a VR video.
    void ShowContentForContinent(const std::string& continent);
    void Activate();
    void Deactivate();
    glm::vec3 GetWorldPoint() const;
    void PointingStartedHandler();
    void PointingStoppedHandler();
    void ResetIsDragging() { m_IsDragging = false; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool PointingAtGlobe() const;
    void FollowDrag();
    void TweenRim(float value);
    platform::Entity* Globe() const;

    platform::Ref<platform::Entity> globeTransform;
    platform::Tween globeTween;
    platform::Tween m_ReturnTween;
    platform::Tween m_RimTween;
};

}  // namespace tessel
