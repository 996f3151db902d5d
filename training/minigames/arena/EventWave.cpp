/*
 * Passes the wave's open state to its animator, or does nothing without one.
 */
#include "training/minigames/arena/EventWave.h"

#include "platform/animation/Animator.h"

namespace Mindloft::Rooms::Void {

void EventWave::Open(bool open) {
    if (_animator) {
        _animator->SetBool("open", open);
    }
}

}  // namespace Mindloft::Rooms::Void
