/*
 * Switches between menu screens by remembering the index of the current one.
 */
#include "training/platform/scenes/GameCanvas.h"

namespace Mindloft::Tessel {

ScreenBase* GameCanvas::ScreenAt(int32_t index) const {
    // The starting index of -1 yields null, so the first EnableScreen has nothing to hide.
    if (index < 0 || index >= static_cast<int32_t>(kScreenCount)) {
        return nullptr;
    }
    return _screens[static_cast<size_t>(index)].Get();
}

void GameCanvas::EnableScreen(ScreenType type) {
    // Hiding comes first, so enabling the current screen again leaves it shown.
    if (ScreenBase* current = ScreenAt(_currentScreenIndex)) {
        current->Enable(false);
    }
    _currentScreenIndex = static_cast<int32_t>(type);
    if (ScreenBase* next = ScreenAt(_currentScreenIndex)) {
        next->Enable(true);
    }
}

void GameCanvas::Disable() {
    for (const auto& screen : _screens) {
        if (screen) {
            screen->Enable(false);
        }
    }
}

}  // namespace Mindloft::Tessel
