/*
 * Applies one flag to every renderer found. Earlier settings are not remembered, so enabling also
 * switches on renderers that were off before.
 */
#include "pet/entry/ObjectVisibility.h"

#include "platform/core/Entity.h"
#include "platform/render/Renderer.h"

namespace tessel {

void SetRenderersEnabled(platform::Entity& root, bool enabled) {
    for (platform::Renderer* renderer : root.GetComponentsInChildren<platform::Renderer>(true)) {
        renderer->SetEnabled(enabled);
    }
}

}  // namespace tessel
