/*
 * Spins the globe while idle, lets the user hold and turn it, and opens the carousel for a chosen
 * continent. Update fixes the order: spin, pointing test, drag, button changes, then rim and popup
 * changes. Activate and Deactivate mark the start and end of a hold, and activityValue links them
 * to the spin: 1 stops it, and a delayed tween back to 0 restores it.
 */
#include "home/globe/TravelGlobeBehaviour.h"

#include <optional>

#include <glm/geometric.hpp>

#include "app/input/RaycastHelper.h"
#include "app/input/UserInputController.h"
#include "content/browser/ContentBrowserController.h"
#include "content/catalogue/ContentCategory.h"
#include "content/catalogue/PlatformContentController.h"
#include "home/globe/Popup.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/pointerkit/KitPointer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

// Invoke and CancelInvoke must use the same name, or a pending reset could not be cancelled.
constexpr const char* kResetDragInvoke = "ResetIsDragging";

// Gives the pointer ray's hit on this one collider; a missing collider and a miss both come back
// as nullopt.
std::optional<platform::RaycastHit> HitOf(const platform::Collider* collider) {
    if (!collider) {
        return std::nullopt;
    }
    platform::RaycastHit hit;
    if (!collider->Raycast(RaycastHelper::GetRay(), hit, TravelGlobeBehaviour::kPointingRange)) {
        return std::nullopt;
    }
    return hit;
}

}  // namespace

void TravelGlobeBehaviour::Awake() {
    globeTransform = GlobeObject;
}

platform::Entity* TravelGlobeBehaviour::Globe() const {
    return globeTransform ? globeTransform.Get() : GlobeObject.Get();
}

bool TravelGlobeBehaviour::PointingAtGlobe() const {
    platform::pointerkit::KitPointer* pointer = platform::pointerkit::KitPointer::Current();
    if (!pointer || !pointer->IsActiveAndEnabled()) {
        return false;
    }
    return HitOf(RaycastCollider.Get()).has_value();
}

// On a miss the collider's own position stands in, and without a collider the zero vector does,
// which FollowDrag takes as a reason not to turn the globe.
glm::vec3 TravelGlobeBehaviour::GetWorldPoint() const {
    const platform::Collider* collider = RaycastCollider.Get();
    if (std::optional<platform::RaycastHit> hit = HitOf(collider)) {
        return hit->point;
    }
    return collider ? collider->entity()->Position() : glm::vec3(0.0f);
}

void TravelGlobeBehaviour::Update() {
    platform::Entity* globe = Globe();
    const auto dt = static_cast<float>(platform::Time::DeltaTime());
    if (globe) {
        // At the default 10 degrees per second, a frame of 0.02 s turns the globe 0.2 degrees when
        // idle, 0.1 when activityValue is 0.5 and not at all when it is 1.
        globe->Rotate(AmbientSpeed * (1.0f - activityValue) * dt);
    }
    m_CurrentlyPointingAtGlobe = PointingAtGlobe();
    // The drag is followed before the release is handled, so movement in the last frame still
    // counts and can set m_IsDragging before Deactivate runs.
    if (isActive) {
        FollowDrag();
    }
    if (*UserInputController::ButtonOneUp && isActive) {
        Deactivate();
    } else if (*UserInputController::ButtonOneDown && m_CurrentlyPointingAtGlobe) {
        Activate();
    }
    // The handlers run just on the frame where pointing starts or stops, so the rim tween isn't
    // restarted every frame.
    if (m_CurrentlyPointingAtGlobe != m_PointedAtGlobeLastFrame) {
        if (m_CurrentlyPointingAtGlobe) {
            PointingStartedHandler();
        } else {
            PointingStoppedHandler();
        }
    }
    m_PointedAtGlobeLastFrame = m_CurrentlyPointingAtGlobe;
}

// The drag's angle goes into the globe's third Euler angle, as the globe was first built to turn.
void TravelGlobeBehaviour::FollowDrag() {
    // Off the globe the last hit point is kept, so the globe holds its turn until the pointer
    // comes back.
    if (m_CurrentlyPointingAtGlobe) {
        newDownPosition = GetWorldPoint();
    }
    // With the threshold at 0.1, a move of 0.08 is still a press and 0.12 is a drag. Moving back
    // to the start doesn't clear the flag.
    if (glm::distance(newDownPosition, initialDownPosition) > kDragThreshold) {
        m_IsDragging = true;
    }
    platform::Entity* globe = Globe();
    // A zero-length vector can't be normalized and would put NaN into the rotation.
    if (!globe || glm::length(initialDownPosition) == 0.0f || glm::length(newDownPosition) == 0.0f) {
        return;
    }
    const glm::quat turn =
        platform::math::FromToRotation(glm::normalize(initialDownPosition), glm::normalize(newDownPosition));
    // The turn is measured from the press point each frame, so it replaces the third angle instead
    // of being added to it.
    const glm::vec3 current = globe->EulerAngles();
    globe->SetEulerAngles({current.x, current.y, platform::math::QuaternionToEuler(turn).y});
}

void TravelGlobeBehaviour::Activate() {
    // A press within 0.1 s of the last release would otherwise have its drag flag cleared by the
    // earlier pending reset.
    CancelInvoke(kResetDragInvoke);
    initialDownPosition = GetWorldPoint();
    newDownPosition = initialDownPosition;
    // A return tween left running would lower activityValue again and let the globe spin while
    // held.
    m_ReturnTween.Kill();
    activityValue = 1.0f;
    isActive = true;
    m_IsDragging = false;
}

// With the default cool-down the spin starts to return after 2 s and is at full speed 1 s later.
// The drag flag outlives the release by 0.1 s so that HologramBaseBehaviour can still tell a
// drag's end from a plain release.
void TravelGlobeBehaviour::Deactivate() {
    isActive = false;
    m_ReturnTween.Kill();
    m_ReturnTween = platform::Tweens::To<float>([this] { return activityValue; },
                                                [this](const float& value) { activityValue = value; }, 0.0f,
                                                kSpinReturnSeconds)
                        .SetDelay(ActivityCooldown)
                        .SetTarget(this);
    Invoke(kResetDragInvoke, kResetDragSeconds, [this] { ResetIsDragging(); });
}

// Update won't see the release while this is disabled, so the hold is ended here. Clearing both
// pointing flags makes pointing count as newly started after re-enabling.
void TravelGlobeBehaviour::OnDisable() {
    m_PointedAtGlobeLastFrame = false;
    m_CurrentlyPointingAtGlobe = false;
    Deactivate();
}

void TravelGlobeBehaviour::OnDestroy() {
    m_ReturnTween.Kill();
    m_RimTween.Kill();
}

void TravelGlobeBehaviour::PointingStartedHandler() {
    TweenRim(2.0f);
}

void TravelGlobeBehaviour::PointingStoppedHandler() {
    TweenRim(3.0f);
    if (Popup* popup = PopupLabel.Get()) {
        popup->SetPopupState(Popup::POPUPSTATE::CLOSED);
    }
}

void TravelGlobeBehaviour::TweenRim(float value) {
    platform::Renderer* renderer = GlobeRenderer.Get();
    if (!renderer) {
        return;
    }
    // Killing the old tween leaves one writer for the rim property when pointing starts and stops
    // in quick succession.
    m_RimTween.Kill();
    m_RimTween = platform::Tweens::MaterialFloat(renderer->GetMaterial().get(), value, kRimProperty, 0.5f)
                     .SetTarget(this);
}

// An unknown continent or missing mappings leave the carousel untouched. When the continent is
// known but no subcategory has a video, the carousel still opens, with an empty tile list.
void TravelGlobeBehaviour::ShowContentForContinent(const std::string& continent) {
    const auto& mappings = *PlatformContentController::CategoryMappings;
    if (!mappings) {
        return;
    }
    auto mapping = mappings->find(continent);
    if (mapping == mappings->end()) {
        return;
    }
    const auto& videos = *PlatformContentController::VrVideos;
    std::vector<std::shared_ptr<ContentCategory>> tiles;
    for (const std::string& subcategory : mapping->second.Subcategories) {
        const std::vector<ApiVideoPtr>* list = videos ? videos->Find(subcategory) : nullptr;
        // A subcategory needs a first video, as its thumbnail becomes the tile's picture. Three
        // subcategories of which one has an empty list give two tiles.
        if (!list || list->empty() || !list->front()) {
            continue;
        }
        auto tile = std::make_shared<ContentCategory>();
        tile->SetName(subcategory);
        tile->SetCategory(subcategory);
        tile->SetThumbnailPath(list->front()->ThumbnailPath());
        tiles.push_back(std::move(tile));
    }
    ContentBrowserController* carousel = m_ContentBrowserController.Get();
    if (!carousel) {
        return;
    }
    carousel->Show(nullptr);
    carousel->GenerateContentButtons(tiles, ContentType::ContentCategory, continent, "");
}

}  // namespace tessel
