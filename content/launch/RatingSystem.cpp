#include "content/launch/RatingSystem.h"

#include <string>

#include "platform/animation/Animator.h"

namespace tessel {
namespace {

bool IsRating(int32_t value) {
    return value >= RatingSystem::kLowest && value <= RatingSystem::kHighest;
}

}  // namespace

void RatingSystem::Start() {
    if (!IsRating(startupRating)) {
        return;
    }
    // The first rating has no rating to come from: one shows as if coming down from five, the
    // others as if coming up from one.
    PlayState(startupRating, startupRating == kLowest ? kHighest : kLowest);
}

void RatingSystem::setRating(float btnRating) {
    // Checked as a float first: a value far outside the ratings does not fit an integer.
    if (!(btnRating >= kLowest && btnRating <= kHighest)) {
        return;
    }
    const auto rating = static_cast<int32_t>(btnRating);
    if (static_cast<float>(rating) != btnRating || rating == startupRating || !IsRating(startupRating)) {
        return;
    }
    PlayState(rating, startupRating);
    startupRating = rating;
}

void RatingSystem::PlayState(int32_t rating, int32_t from) {
    if (platform::Animator* animator = ratingAnimator.Get()) {
        animator->Play("Rating" + std::to_string(rating) + "_f" + std::to_string(from));
    }
}

}  // namespace tessel
