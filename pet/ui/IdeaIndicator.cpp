#include "pet/ui/IdeaIndicator.h"

namespace tessel {

void IdeaIndicator::HaveIdea() {}

void IdeaIndicator::ScaleChanged(float newScale) {
    (void)newScale;
}

}  // namespace tessel
