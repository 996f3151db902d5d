#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace FerroweAnimations {
class AnimalAIControl;
}

namespace tessel {

class QuibblyPathNavigator;

// Added to the rabbit for a burst of play: it dashes to up to five far points of the navigation
// mesh in turn, then comes back in front of the player and removes itself.
class RunAroundBehavior : public platform::Behaviour {
public:
    using DoneRunningAround = platform::Event<FerroweAnimations::AnimalAIControl*>;

    static constexpr int kMostDestinations = 5;
    static constexpr int kMostPathWaits = 6;
    static constexpr int kMostArrivalWaits = 20;
    static constexpr float kWaitSeconds = 0.25f;
    // The view point the rabbit comes back to: the bottom middle of the player's view.
    static constexpr float kComeBackViewX = 0.5f;
    static constexpr float kComeBackViewY = 0.1f;
    static constexpr float kComeBackRayLength = 100.0f;
    static constexpr float kComeBackSampleDistance = 1.0f;

    DoneRunningAround OnDoneRunningAround;
    std::vector<glm::vec3> AlreadyVisitedPoints;
    bool ShouldStop = false;

    // Asks the run to end at its next step; the done event follows without the walk back.
    void Stop() { ShouldStop = true; }
    // The farthest boundary point of the mesh within link reach not run to yet; (0, 0, 0) when none.
    glm::vec3 PickAPlaceToRun();

    // How many goals were reached or waited out (for the routine and tests).
    int DestinationsCounted() const { return destinations; }

protected:
    void Start() override;

private:
    platform::Routine RunAround();
    void FinishRunningAround();
    FerroweAnimations::AnimalAIControl* AIControl();

    platform::Ref<QuibblyPathNavigator> navigator;
    platform::Ref<FerroweAnimations::AnimalAIControl> control;
    int destinations = 0;
};

}  // namespace tessel
