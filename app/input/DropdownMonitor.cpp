#include "app/input/DropdownMonitor.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/GraphicRaycaster.h"
#include "platform/events/kit/KitRaycasters.h"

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
    for (auto* raycaster : last->GetComponents<platform::events::GraphicRaycaster>()) {
        if (!dynamic_cast<platform::events::kit::KitGraphicRaycaster*>(raycaster)) {
            platform::DestroyImmediate(raycaster);
        }
    }
    if (!last->GetComponent<platform::events::kit::KitGraphicRaycaster>()) {
        last->AddComponent<platform::events::kit::KitGraphicRaycaster>();
    }
}

}  // namespace tessel
