#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

namespace platform::ui {
namespace {

PerDevice<int> gFrameHook;

void Calculate(Entity* entity, int axis) {
    if (!entity->ActiveInHierarchy()) {
        return;
    }
    for (Entity* child : entity->Children()) {
        Calculate(child, axis);
    }
    for (LayoutGroup* group : entity->GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) {
            group->CalculateLayout(axis);
        }
    }
}

void Apply(Entity* entity, int axis) {
    if (!entity->ActiveInHierarchy()) {
        return;
    }
    for (ContentSizeFitter* fitter : entity->GetComponents<ContentSizeFitter>()) {
        if (fitter->IsActiveAndEnabled()) {
            fitter->Fit(axis);
        }
    }
    for (LayoutGroup* group : entity->GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) {
            group->SetLayout(axis);
        }
    }
    for (Entity* child : entity->Children()) {
        Apply(child, axis);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root->entity(), axis);
        Apply(root->entity(), axis);
    }
}

void LayoutRebuilder::RebuildAllCanvases() {
    for (Canvas* canvas : FindAll<Canvas>()) {
        if (canvas->IsRootCanvas()) {
            ForceRebuildLayoutImmediate(canvas->entity()->GetComponent<RectTransform>());
        }
    }
}

void LayoutRebuilder::EnsureFrameUpdates() {
    Device* device = Device::Current();
    if (device && gFrameHook.Get() == 0) {
        gFrameHook = device->AddFrameHook(FramePhase::Layout, [] { RebuildAllCanvases(); });
    }
}

}  // namespace platform::ui
