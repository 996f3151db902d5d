/*
 * Polls three arrow keys on each update; the checks are independent, so opposite keys going down
 * together raise both Left and Right.
 */
#include "games/casual/base/StandaloneInputController.h"

#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

void StandaloneInputController::Update() {
    const platform::HeadsetRuntime& input = platform::HeadsetRuntime::Current();
    if (input.GetKeyDown(platform::KeyCode::LeftArrow)) {
        Left->Invoke();
    }
    if (input.GetKeyDown(platform::KeyCode::RightArrow)) {
        Right->Invoke();
    }
    if (input.GetKeyDown(platform::KeyCode::DownArrow)) {
        Down->Invoke();
    }
}

}  // namespace tessel
