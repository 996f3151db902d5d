/*
 * Passes a click on the pause screen to the handler and then closes the screen.
 */
#include "training/platform/scenes/ScreenPause.h"

#include "platform/core/Entity.h"

namespace Mindloft::Tessel {

void ScreenPause::UI_Button_Click(int32_t action) {
    if (Action) {
        Action(this, static_cast<ActionType>(action));
    }
    // Hidden last, so the handler still finds the screen shown.
    entity()->SetActive(false);
}

}  // namespace Mindloft::Tessel
