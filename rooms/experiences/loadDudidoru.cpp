/*
 * Polls the headset each frame and loads one fixed scene on the frame the button goes down, not
 * while it is held.
 */
#include "rooms/experiences/loadDudidoru.h"

#include "platform/headset/HeadsetRuntime.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void loadDudidoru::Update() {
    if (platform::HeadsetRuntime::Current().GetDown(platform::Button::Two,
                                                    platform::ControllerKind::Active)) {
        platform::SceneManager::Current().LoadScene(kSceneName);
    }
}

}  // namespace tessel
