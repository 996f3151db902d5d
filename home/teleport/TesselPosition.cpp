/*
 * Forwards each pointer event to the shared hotspot actions with this entity, the scene-set
 * controller and the associated position; no tutorial state is read, so hovers and clicks go
 * through even while a tutorial plays.
 */
#include "home/teleport/TesselPosition.h"

#include "home/TesselPositionController.h"
#include "home/teleport/HotspotActions.h"

namespace tessel {

void TesselPosition::OnPointerEnter(platform::events::PointerEventData& eventData) {
    (void)eventData;
    Position::HotspotActions::ShowHover(entity(), m_PositionController.Get(), m_AssociatedPosition);
}

void TesselPosition::OnPointerExit(platform::events::PointerEventData& eventData) {
    (void)eventData;
    Position::HotspotActions::HideHover(m_PositionController.Get());
}

void TesselPosition::OnPointerClick(platform::events::PointerEventData& eventData) {
    (void)eventData;
    Position::HotspotActions::TeleportTo(entity(), m_PositionController.Get(), m_AssociatedPosition);
}

}  // namespace tessel
