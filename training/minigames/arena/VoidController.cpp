/*
 * Makes the room reachable from outside: on waking it stores itself as this device's instance and
 * installs itself as the IArenaRoom, and its calls then pass to the stand and the animator.
 */
#include "training/minigames/arena/VoidController.h"

#include "training/minigames/arena/PlayerStand.h"
#include "training/minigames/arena/VoidAnimator.h"

namespace Mindloft::Rooms::Void {

void VoidController::Awake() {
    // A room that wakes later on the same device replaces this one.
    _instance.Get() = platform::Ref<VoidController>(this);
    tessel::Seam<IArenaRoom>::Set(m_Install, *this);
}

PlayerStand* VoidController::PlayerStand() {
    return _playerStand.Get();
}

void VoidController::EnableFrontColumnLights(bool enable) {
    if (_animator) {
        _animator->EnableFrontColumnLights(enable);
    }
}

}  // namespace Mindloft::Rooms::Void
