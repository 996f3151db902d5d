/*
 * Passes pointer enter and exit on to the TV panel as show and hide; without a panel both do
 * nothing.
 */
#include "home/widgets/ShowCanvasOnHover.h"

#include "content/tv/TvUiFade.h"

namespace tessel {

void ShowCanvasOnHover::OnPointerEnter(platform::events::PointerEventData& /*eventData*/) {
    if (TvUiFade* panel = m_TvUiPanel.Get()) {
        panel->ShowPanel();
    }
}

void ShowCanvasOnHover::OnPointerExit(platform::events::PointerEventData& /*eventData*/) {
    if (TvUiFade* panel = m_TvUiPanel.Get()) {
        panel->HidePanel();
    }
}

}  // namespace tessel
