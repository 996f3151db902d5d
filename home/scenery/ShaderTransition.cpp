/*
 * Turns this frame's button presses into the next transition state; without a press the given
 * state passes through.
 */
#include "home/scenery/ShaderTransition.h"

#include "platform/headset/InputButtons.h"

namespace tessel {

bool TransitionAfterButtons(bool transition) {
    if (platform::InputButtons::GetButtonDown("Up")) {
        transition = true;
    }
    // Checked second, so Down wins when both are pressed in one frame.
    if (platform::InputButtons::GetButtonDown("Down")) {
        transition = false;
    }
    return transition;
}

}  // namespace tessel
