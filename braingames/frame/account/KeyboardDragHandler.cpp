/*
 * Each OnDrag sets the position outright instead of adding a delta, so the entity's origin lands
 * on the pointer.
 */
#include "braingames/frame/account/KeyboardDragHandler.h"

#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"

namespace tessel {

void KeyboardDragHandler::OnDrag(platform::events::PointerEventData& eventData) {
    entity()->SetPosition({eventData.position.x, eventData.position.y, 0.0f});
}

}  // namespace tessel
