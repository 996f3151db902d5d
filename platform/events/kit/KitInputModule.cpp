/*
 * Runs the shared pointer rules for one kit pointer: Process takes the ray and trigger from
 * ActivePointer, casts, applies press, move and drag, and hands the hit back to the pointer
 * through ShowHit. The choice of hit and the step before a click go to PointerKit::Hooks() when
 * those hooks are set.
 */
#include "platform/events/kit/KitInputModule.h"

#include "platform/core/Entity.h"
#include "platform/events/kit/PointerKit.h"
#include "platform/log/Log.h"

namespace platform::events::kit {

KitInputModule* KitInputModule::Instance() {
    return gInstance.Get().Get();
}

void KitInputModule::Awake() {
    // The first module to wake keeps the slot; later ones leave it alone.
    if (!gInstance.Get()) {
        gInstance = Ref<KitInputModule>(this);
    }
}

void KitInputModule::OnDestroy() {
    // Only the registered module empties the slot, so destroying a second one changes nothing.
    if (gInstance.Get().Raw() == this) {
        gInstance = Ref<KitInputModule>();
    }
}

KitPointer* KitInputModule::ActivePointer() const {
    // A set pointer that is inactive gives way to the current one.
    if (KitPointer* p = m_Pointer.Get(); p && p->IsActiveAndEnabled()) {
        return p;
    }
    return KitPointer::Current();
}

PointerEventData* KitInputModule::CurrentPointerEventData() {
    return m_HasData ? &GetPointerData(0) : nullptr;
}

RaycastResult KitInputModule::ChooseFirstHit(std::vector<RaycastResult>& results) {
    if (const auto& choose = PointerKit::Hooks().chooseFirstHit) {
        return choose(results);
    }
    return PointerInputModule::ChooseFirstHit(results);
}

void KitInputModule::OnClickHandled(PointerEventData& eventData) {
    if (const auto& hook = PointerKit::Hooks().onPendingClick) {
        hook(eventData);
    }
}

void KitInputModule::Process() {
    KitPointer* pointer = ActivePointer();
    // Without a pointer the frame is skipped and press and hover state stay as they were.
    if (!pointer) {
        return;
    }
    SendUpdateSelected();
    PointerEventData& data = GetPointerData(0);
    m_HasData = true;
    data.Reset();
    data.ray = pointer->GetRay();
    data.scrollDelta = glm::vec2(0);
    CastRay(data);
    bool held = pointer->TriggerHeld();
    bool down = pointer->TriggerDown();
    bool up = pointer->TriggerUp();
    UpdateRayPosition(data, held && !down);
    ProcessPress(data, down, up);
    if (down && !data.pointerCurrentRaycast.IsValid()) {
        Log::Info("Pointer press hit nothing");
    }
    ProcessMove(data);
    if (held) {
        ProcessDrag(data);
    }
    const RaycastResult& hit = data.pointerCurrentRaycast;
    pointer->ShowHit(hit.IsValid(), hit.worldPosition);
}

}  // namespace platform::events::kit
