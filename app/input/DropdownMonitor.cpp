#include "app/input/DropdownMonitor.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/ui/GraphicRaycaster.h"

namespace tessel {

void DropdownMonitor::Awake() {
    m_Token = entity()->OnChildrenChanged.Add([this] { OnChildrenChanged(); }, this);
}

void DropdownMonitor::OnDestroy() {
    entity()->OnChildrenChanged.Remove(m_Token);
}

void DropdownMonitor::OnChildrenChanged() {
    if (entity()->ChildCount() == 0) {
        return;
    }
    platform::Entity* last = entity()->GetChild(entity()->ChildCount() - 1);
    for (auto* raycaster : last->GetComponents<platform::ui::GraphicRaycaster>()) {
        if (!dynamic_cast<platform::pointerkit::KitGraphicRaycaster*>(raycaster)) {
            platform::DestroyImmediate(raycaster);
        }
    }
    if (!last->GetComponent<platform::pointerkit::KitGraphicRaycaster>()) {
        last->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    }
}

}  // namespace tessel
