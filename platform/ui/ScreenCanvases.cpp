/*
 * Sets the size delta of root overlay canvases from the screen size, passing over nested canvases
 * and those in other render modes.
 */
#include "platform/ui/ScreenCanvases.h"

#include <glm/vec2.hpp>

#include "platform/core/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void FitScreenCanvasesToScreen() {
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    for (Canvas* canvas : FindAll<Canvas>(true)) {
        if (!canvas->IsRootCanvas() || canvas->GetRenderMode() != Canvas::RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        if (auto* rect = canvas->GetComponent<RectTransform>()) {
            // A scale of zero or less counts as 1, which avoids dividing by it; 720 by 1280 at
            // scale 2 gives 360 by 640.
            const float scale = canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
            rect->SetSizeDelta(screen / scale);
        }
    }
}

}  // namespace platform::ui
