/*
 * Gates a teleport hotspot's pointer events by the tutorial state and passes those let through to
 * the shared hotspot actions. Enter and click each ask BlockedByTutorial afresh, so a hotspot can
 * change between the two.
 */
#include "home/teleport/TesselTeleportPosition.h"

#include "app/seams/AppSeams.h"
#include "home/TesselPositionController.h"
#include "home/teleport/HotspotActions.h"
#include "home/teleport/TeleportTutorialHighlight.h"
#include "home/tutorials/TutorialTourPanel.h"
#include "platform/text/EnumNames.h"

namespace tessel::Position {

void TesselTeleportPosition::Awake() {
    // Taken once on waking; the handlers use this reference and do not look the controller up
    // again.
    _positionController = TesselPositionController::Instance();
}

bool TesselTeleportPosition::BlockedByTutorial() const {
    const TutorialView& tutorials = Seam<TutorialView>::Get();
    if (!tutorials.IsTutorialPlaying()) {
        return false;
    }
    switch (tutorials.ActiveTutorialIndex()) {
        case kControlsTutorial: {
            // An empty goal blocks every hotspot. A set goal is compared as text with the
            // enumerator's name, so "Travel" frees only Travel's hotspot.
            const std::optional<std::string>& goal = *TeleportTutorialHighlight::_currentGoal;
            return !goal || *goal != platform::EnumToString(associatedPosition);
        }
        case kGuidedTour:
            return true;
        default:
            return false;
    }
}

void TesselTeleportPosition::OnPointerEnter(platform::events::PointerEventData& eventData) {
    (void)eventData;
    if (!BlockedByTutorial()) {
        HotspotActions::ShowHover(entity(), _positionController.Get(), associatedPosition);
    }
}

void TesselTeleportPosition::OnPointerExit(platform::events::PointerEventData& eventData) {
    (void)eventData;
    // Not gated, so a marker shown before a tutorial began still goes away.
    HotspotActions::HideHover(_positionController.Get());
}

void TesselTeleportPosition::OnPointerClick(platform::events::PointerEventData& eventData) {
    (void)eventData;
    if (BlockedByTutorial()) {
        // On the panel of the tutorial that plays.
        Seam<TutorialStageView>::Get().FlashNotification(TutorialTourPanel::TutorialBlockNotification);
        return;
    }
    HotspotActions::TeleportTo(entity(), _positionController.Get(), associatedPosition);
}

}  // namespace tessel::Position
