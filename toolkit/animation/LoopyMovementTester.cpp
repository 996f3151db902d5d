/*
 * Turns taps into flying animators for trying out their movement. While enabled it listens to the
 * full-screen tap detector; a tap becomes a start point and heading, and Spawn builds an animator
 * from the template, sets it up and starts its trip. Arrival comes back through OnGoalReached,
 * which destroys the animator or sends it off again, and TestObjects is kept in step with both.
 */
#include "toolkit/animation/LoopyMovementTester.h"

#include <cmath>
#include <numbers>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/events/EventSystem.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "toolkit/input/CardinalSwipeDetector.h"
#include "toolkit/input/FullScreenTapDetector.h"

namespace Kettleforge::Animation {

void LoopyMovementTester::Start() {
    // Called for its effect alone: it makes sure that a swipe detector exists.
    CardinalSwipeDetector::Instance();
}

void LoopyMovementTester::OnEnable() {
    // The listener captures this component, so the token is kept for OnDisable to remove it by.
    tapListener =
        FullScreenTapDetector::TapEvent->Add([this](glm::vec3 point) { HandleTap(point, 1); }, this);
}

void LoopyMovementTester::OnDisable() {
    FullScreenTapDetector::TapEvent->Remove(tapListener);
    tapListener = 0;
}

bool LoopyMovementTester::ButtonIsSelected() const {
    platform::events::EventSystem* events = platform::events::EventSystem::Current();
    platform::Entity* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    return selected && selected->GetComponent<platform::ui::Button>();
}

void LoopyMovementTester::HandleTap(glm::vec3 point, int32_t /*tapCount*/) {
    // Checked before anything is spawned: a press on a button should not launch an animator as
    // well, and without a goal there is no heading to compute.
    if (ButtonIsSelected() || !Goal) {
        return;
    }
    // Under a canvas the animators move in screen units.
    platform::Camera* camera = platform::Camera::Main();
    if (LoopyParent && LoopyParent->GetComponentInParent<platform::ui::Canvas>() && camera) {
        point = camera->WorldToScreenPoint(point);
    }
    glm::vec3 goal = Goal->Position();
    float angleToGoal = std::atan2(goal.y - point.y, goal.x - point.x);
    platform::Device* device = GetDevice();
    bool burst = device && platform::HeadsetRuntime::Of(*device).GetKey(platform::KeyCode::LeftShift);
    if (!burst) {
        // The random factor scales the angle itself, so the spread grows with it: 90 degrees
        // becomes 72 to 108, while a goal straight along +x keeps heading 0.
        Spawn(point, angleToGoal * platform::Random::Range(0.8f, 1.2f));
        return;
    }
    for (int32_t i = 0; i < NumPerExplosion; ++i) {
        // Spreads the headings evenly over a full circle, the first one pointing at the goal. With
        // 5 animators they lie 72 degrees apart, and each starts on a small circle around the
        // point, flying outwards.
        float heading = angleToGoal + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                          static_cast<float>(NumPerExplosion);
        glm::vec3 start =
            point + ExplosionStartRadius * glm::vec3(std::cos(heading), std::sin(heading), 0.0f);
        Spawn(start, heading);
    }
}

void LoopyMovementTester::Spawn(glm::vec3 start, float heading) {
    platform::Entity* spawned = platform::Instantiate(LoopyPrefab, LoopyParent.Get());
    auto* animator = spawned ? spawned->GetComponentInChildren<LoopyHeadingBased2DAnimator>() : nullptr;
    if (!animator) {
        // Covers both a template that gave no object and one without an animator; the useless
        // object is destroyed so that it doesn't stay in the scene.
        platform::Log::Warning("LoopyMovementTester: template '" + LoopyPrefab + "' has no animator");
        if (spawned) {
            platform::Destroy(spawned);
        }
        return;
    }
    animator->DestroyOnGoalReached = true;
    animator->LoopAtStartAfterSeconds = platform::Random::Range(0.1f, 0.2f);
    animator->MaxSpeed += platform::Random::Range(0.0f, RandomSpeedMax);
    // Must follow the change to MaxSpeed. The mean of the limits lies between them, so the clamp
    // in Reset leaves it as it is.
    float startSpeed = (animator->MinSpeed + animator->MaxSpeed) * 0.5f;
    if (auto* sprite = spawned->GetComponentInChildren<platform::SpriteRenderer>()) {
        sprite->SetColor(platform::Color(platform::Random::Range(0.1f, 1.0f),
                                         platform::Random::Range(0.2f, 0.7f), 0.0f, 1.0f));
    }
    animator->SetOnGoalReached([this](LoopyHeadingBased2DAnimator* traveler) { OnGoalReached(traveler); });
    animator->Reset(Goal.Get(), start, heading, startSpeed);
    TestObjects.emplace_back(animator);
}

void LoopyMovementTester::OnGoalReached(LoopyHeadingBased2DAnimator* traveler) {
    if (traveler->DestroyOnGoalReached) {
        // Taken off the list before the object is destroyed, so TestObjects keeps no entry for it.
        std::erase_if(TestObjects, [traveler](const auto& kept) { return kept.Get() == traveler; });
        platform::Destroy(traveler->entity());
        return;
    }
    // The start speed of 0 is raised to MinSpeed by Reset, and heading 0 sends it off along +x
    // wherever the goal lies.
    traveler->Reset(Goal.Get(), RandomPointInView(), 0.0f, 0.0f);
}

glm::vec3 LoopyMovementTester::RandomPointInView() const {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return glm::vec3(0.0f);
    }
    // The viewport corners (0, 0) and (1, 1) bound the visible area; without a camera the restart
    // point is the origin.
    glm::vec3 low = camera->ViewportToWorldPoint({0, 0, 0});
    glm::vec3 high = camera->ViewportToWorldPoint({1, 1, 0});
    return {platform::Random::Range(low.x, high.x), platform::Random::Range(low.y, high.y), 0.0f};
}

void LoopyMovementTester::ClearAll() {
    for (const auto& animator : TestObjects) {
        // Skips references whose object is already gone.
        if (animator) {
            platform::Destroy(animator->entity());
        }
    }
    TestObjects.clear();
}

}  // namespace Kettleforge::Animation
