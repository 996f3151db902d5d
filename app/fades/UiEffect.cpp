/*
 * Reports photo viewing for the one panel that the photo wall names as its photo fader; other
 * panels write nothing.
 */
#include "app/fades/UiEffect.h"

#include <optional>

#include "app/seams/AppSeams.h"

namespace tessel {

void UiEffect::WritePhotoViewing(bool started) const {
    if (Seam<PhotoWallView>::Get().PhotoFader() == this) {
        Seam<AnalyticsView>::Get().WriteEvent(started ? "StartViewingPhoto" : "StopViewingPhoto",
                                              std::nullopt, std::nullopt);
    }
}

}  // namespace tessel
