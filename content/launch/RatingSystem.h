#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
}

namespace tessel {

// A rating of 1 to 5 shown by an animator whose states are named after the rating they show and
// the one they come from ("Rating3_f1": three, coming from one).
class RatingSystem : public platform::Behaviour {
public:
    static constexpr int32_t kLowest = 1;
    static constexpr int32_t kHighest = 5;

    platform::Ref<platform::Animator> ratingAnimator;
    // The rating shown at start; afterwards the current rating.
    int32_t startupRating = 1;

    // Bound to the five buttons.
    void setRating(float btnRating);

protected:
    void Start() override;

private:
    void PlayState(int32_t rating, int32_t from);
};

}  // namespace tessel
