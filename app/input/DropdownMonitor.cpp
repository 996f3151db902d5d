/*
 * Replaces plain graphic raycasters with the pointer kit's on canvases that appear under a
 * dropdown. The monitor listens from Awake to OnDestroy and hands over the last child at each
 * change; a canvas already converted is left as it is.
 */
#include "app/input/DropdownMonitor.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/ui/GraphicRaycaster.h"

namespace tessel {

void UseKitRaycaster(platform::Entity& canvas) {
    for (auto* raycaster : canvas.GetComponents<platform::ui::GraphicRaycaster>()) {
        if (!dynamic_cast<platform::pointerkit::KitGraphicRaycaster*>(raycaster)) {
            platform::DestroyImmediate(raycaster);
        }
    }
    if (!canvas.GetComponent<platform::pointerkit::KitGraphicRaycaster>()) {
        canvas.AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    }
}

void DropdownMonitor::Awake() {
    m_Token = entity()->OnChildrenChanged.Add([this] { OnChildrenChanged(); }, this);
}

void DropdownMonitor::OnDestroy() {
    entity()->OnChildrenChanged.Remove(m_Token);
}

void DropdownMonitor::OnChildrenChanged() {
    // Without this check an empty parent would ask for child -1.
    if (entity()->ChildCount() == 0) {
        return;
    }
    UseKitRaycaster(*entity()->GetChild(entity()->ChildCount() - 1));
}

}  // namespace tessel
