/*
 * Runs the colouring once for the current theme and then again from the event, so a component that
 * starts late gets its colours without waiting for a change.
 */
#include "games/casual/themes/ThemeFollower.h"

namespace tessel {

void ThemeFollower::Follow(const platform::Object* owner, Apply apply) {
    std::shared_ptr<ThemeController> controller = ThemeController::Shared();
    if (const ThemePresetPtr& current = controller->CurrentTheme()) {
        apply(*current);
    }
    m_Changed.Listen(
        controller, &ThemeController::ThemeChanged,
        [apply](const ThemePresetPtr& theme) {
            if (theme) {
                apply(*theme);
            }
        },
        owner);
}

}  // namespace tessel
