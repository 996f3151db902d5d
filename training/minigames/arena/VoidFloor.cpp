/*
 * Records where the floor pieces stand when the room wakes; a piece that is not set leaves its
 * target at the origin.
 */
#include "training/minigames/arena/VoidFloor.h"

#include "platform/core/Entity.h"

namespace Mindloft::Rooms::Void {

void VoidFloor::Awake() {
    if (_centerPiece) {
        _centerTargetPosition = _centerPiece->Position();
    }
    if (_outterPiece) {
        _outterTargetPosition = _outterPiece->Position();
    }
}

void VoidFloor::Enable(bool) {
    m_UpdatesOn = true;
}

}  // namespace Mindloft::Rooms::Void
