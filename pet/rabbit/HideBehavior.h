#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
}

namespace FerroweAnimations {
class AnimalAIControl;
}

namespace tessel {

class QuibblyPathNavigator;

// Added to the rabbit for a game of hide and seek: it looks for a spot of the navigation mesh that
// the room's geometry hides from the player, stays there until it is seen or two minutes have
// passed, then comes back in front of the player and removes itself.
class HideBehavior : public platform::Behaviour {
public:
    using FoundAfterHiding = platform::Event<FerroweAnimations::AnimalAIControl*>;
    enum class HidingState : int32_t { HIDING = 0, HIDDEN = 1 };

    static constexpr const char* kMinName = "Min";
    static constexpr const char* kMaxName = "Max";
    static constexpr int kMostApproachWaits = 40;
    static constexpr int kWanderEveryVertices = 15;
    static constexpr float kWanderReach = 4.0f;
    static constexpr float kWanderSettleSeconds = 0.33f;
    static constexpr int kSettlingWaits = 20;
    static constexpr float kWaitSeconds = 0.25f;
    static constexpr double kLongestHidingSeconds = 120.0;
    static constexpr float kComeOutViewX = 0.5f;
    static constexpr float kComeOutViewY = 0.1f;
    static constexpr float kComeOutRayLength = 100.0f;
    static constexpr float kComeOutSampleDistance = 1.0f;

    FoundAfterHiding OnFoundAfterHiding;
    FoundAfterHiding OnHidingCanceled;
    HidingState State = HidingState::HIDING;
    platform::Ref<platform::Entity> AnimalMin;
    platform::Ref<platform::Entity> AnimalMax;
    int32_t HideLayers = 0;
    bool ShouldStop = false;

    // The mask of the layers that hide the rabbit: "AR Mesh" and "Poly".
    static int32_t HideLayerMask();
    // Whether any vertex of the navigation mesh is hidden from the camera for the rabbit of `control`.
    static bool CouldHide(FerroweAnimations::AnimalAIControl& control);
    // Both lines from the rabbit's low and high points, were it standing at `point`, to the camera
    // meet something on the hide layers.
    bool IsHiddenFromCamera(const glm::vec3& point) const;
    static bool IsHiddenFromCamera(const glm::vec3& point, const platform::Entity* max,
                                   const platform::Entity* min, int32_t layers);

    // Asks the hiding to end at its next step (the cancel event follows).
    void Stop() { ShouldStop = true; }

protected:
    void Start() override;

private:
    platform::Routine Hide();
    bool SelfHidden() const;
    bool Arrived();
    void PathTo(const glm::vec3& point);
    platform::Routine Wander();
    void StopHiding();
    void CancelHiding();
    FerroweAnimations::AnimalAIControl* AIControl();

    platform::Ref<QuibblyPathNavigator> navigator;
    platform::Ref<FerroweAnimations::AnimalAIControl> control;
    double hiddenSince = 0.0;
};

}  // namespace tessel
