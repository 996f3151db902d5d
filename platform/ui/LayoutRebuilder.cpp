#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

namespace platform::ui {
namespace {

PerDevice<int> gFrameHook;
PerDevice<std::vector<Ref<Behaviour>>> gLayoutParts;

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
    // A root canvas's subtree is laid out on its own, so only the roots above a layout part need
    // the walk; the others have nothing in them that lays anything out.
    std::vector<RectTransform*> roots;
    for (const Ref<Behaviour>& part : *gLayoutParts) {
        Canvas* canvas = part ? part->entity()->GetComponentInParent<Canvas>() : nullptr;
        RectTransform* root =
            canvas ? canvas->RootCanvas()->entity()->GetComponent<RectTransform>() : nullptr;
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end()) {
            roots.push_back(root);
        }
    }
    for (RectTransform* root : roots) {
        ForceRebuildLayoutImmediate(root);
    }
}

void LayoutRebuilder::AddLayoutPart(Behaviour* part) {
    gLayoutParts->push_back(Ref<Behaviour>(part));
}

void LayoutRebuilder::RemoveLayoutPart(Behaviour* part) {
    std::erase_if(*gLayoutParts, [part](const Ref<Behaviour>& r) { return !r || r.Raw() == part; });
}

void LayoutRebuilder::EnsureFrameUpdates() {
    Device* device = Device::Current();
    if (device && gFrameHook.Get() == 0) {
        gFrameHook = device->AddFrameHook(FramePhase::Layout, [] { RebuildAllCanvases(); });
    }
}

}  // namespace platform::ui
