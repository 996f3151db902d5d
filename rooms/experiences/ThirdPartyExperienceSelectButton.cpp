/*
 * Fades a button's panel in and out and opens the experience carousel when the button is clicked.
 * Start finds the panel, subscribes to position changes and hides the button; from then on a
 * position other than the table hides it again. Nothing here shows it on arrival, so Show has to
 * be called from outside.
 */
#include "rooms/experiences/ThirdPartyExperienceSelectButton.h"

#include "app/fades/FadingUiPanel.h"
#include "app/seams/AppSeams.h"
#include "home/TesselPositionController.h"
#include "platform/core/Entity.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel {

using Position::UserPosition;

void ThirdPartyExperienceSelectButton::Start() {
    if (!_FadingPanel) {
        _FadingPanel = platform::Ref<FadingUiPanel>(entity()->GetComponentInChildren<FadingUiPanel>(true));
    }
    PositionControllerView& positions = Seam<PositionControllerView>::Get();
    m_PositionController = &positions;
    // Bound to this component, so a controller that outlives the button never calls it.
    m_PositionChangedToken = positions.m_OnPositionChanged.Add(
        [this](UserPosition position, int32_t seat) { OnPositionChanged(position, seat); }, this);
    Hide();
}

void ThirdPartyExperienceSelectButton::OnDestroy() {
    // A controller that has gone meanwhile is no longer the installed view.
    if (m_PositionController && &Seam<PositionControllerView>::Get() == m_PositionController) {
        m_PositionController->m_OnPositionChanged.Remove(m_PositionChangedToken);
    }
    m_PositionController = nullptr;
}

void ThirdPartyExperienceSelectButton::OnPositionChanged(UserPosition position, int32_t seat) {
    (void)seat;
    if (position != UserPosition::ThirdPartyTable) {
        Hide();
    }
}

void ThirdPartyExperienceSelectButton::Show() {
    // The position is not checked here, only that no experience is active and that a panel was
    // found.
    if (*TesselThirdPartyExperienceController::ExperienceActive || !_FadingPanel) {
        return;
    }
    _FadingPanel->ShowPanel();
}

void ThirdPartyExperienceSelectButton::Hide() {
    if (_FadingPanel) {
        _FadingPanel->HidePanel();
    }
}

float ThirdPartyExperienceSelectButton::CarouselAngle(UserPosition position, int32_t seat) {
    // Both conditions must hold: seat 0 at the table gives 180, while seat 1 there, or seat 0 at
    // another position, gives 0.
    return position == UserPosition::ThirdPartyTable && seat == 0 ? 180.0f : 0.0f;
}

void ThirdPartyExperienceSelectButton::ThirdPartySelectionCarousel() {
    if (m_TableCarouselLocation) {
        TesselThirdPartyExperienceController::ShowExperienceCarousel(
            *m_TableCarouselLocation,
            CarouselAngle(*Position::TesselPositionController::CurrentUserPosition,
                          *Position::TesselPositionController::CurrentUserPositionIndex));
    }
    // Runs even when no carousel location is set, so a click hides the button in either case.
    Hide();
}

}  // namespace tessel
