/*
 * Writes the tile count into a scene label and shows or hides it; without a label both calls do
 * nothing.
 */
#include "training/minigames/memorywall/TilesDisplay.h"

#include <string>

#include "platform/core/Entity.h"
#include "training/platform/scenes/SceneLabelEffect.h"

namespace Mindloft::MiniGames::MemoryWall {

void TilesDisplay::SetTiles(int32_t count) {
    if (_label) {
        _label->SetText(std::to_string(count) + " Tiles");
    }
}

void TilesDisplay::Enable(bool enable) {
    if (!_label) {
        return;
    }
    if (enable) {
        // The object is made active before its effect is started; hiding goes in reverse order.
        _label->entity()->SetActive(true);
        _label->Enable(true);
        _label->Play();
        return;
    }
    _label->Enable(false);
    _label->entity()->SetActive(false);
}

}  // namespace Mindloft::MiniGames::MemoryWall
