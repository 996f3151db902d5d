/*
 * Passes a tile's hover and wrong-pick states to its animator, if set.
 */
#include "training/minigames/memorywall/TileAnimator.h"

#include "platform/animation/Animator.h"

namespace Mindloft::MiniGames::MemoryWall {

void TileAnimator::Hover(bool hover) {
    if (_animator) {
        _animator->SetBool(kHover, hover);
    }
}

void TileAnimator::Wrong() {
    if (_animator) {
        // Tile ignores the pointer leaving once picked, so hover is cleared here.
        _animator->SetBool(kHover, false);
        _animator->SetTrigger(kWrong);
    }
}

}  // namespace Mindloft::MiniGames::MemoryWall
