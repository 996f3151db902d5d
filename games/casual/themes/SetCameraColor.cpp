/*
 * Copies the theme's background into the camera on its own entity, looked up again at each theme
 * change; without a camera nothing happens.
 */
#include "games/casual/themes/SetCameraColor.h"

#include "platform/render/Camera.h"

namespace tessel {

void SetCameraColor::Start() {
    m_Theme.Follow(this, [this](const ThemePreset& theme) {
        if (auto* camera = GetComponent<platform::Camera>()) {
            camera->backgroundColor = theme.background;
        }
    });
}

void SetCameraColor::OnDestroy() {
    m_Theme.Stop();
}

}  // namespace tessel
