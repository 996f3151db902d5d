/*
 * Turns one pointer's ray and trigger into a frame of pointer events. Process picks the pointer,
 * casts its ray into the event data, then runs press, move and drag handling on that result, and
 * finally tells the pointer where it landed. The hooks can replace the choice of hit and receive
 * handled clicks.
 */
#include "platform/pointerkit/KitInputModule.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/pointerkit/PointerKit.h"

namespace platform::pointerkit {

KitInputModule* KitInputModule::Instance() {
    return gInstance.Get().Get();
}

void KitInputModule::Awake() {
    // The first module to wake keeps the slot; a later one does not displace it, and OnDestroy
    // clears it only for its holder.
    if (!gInstance.Get()) {
        gInstance = Ref<KitInputModule>(this);
    }
}

void KitInputModule::OnDestroy() {
    if (gInstance.Get().Raw() == this) {
        gInstance = Ref<KitInputModule>();
    }
}

KitPointer* KitInputModule::ActivePointer() const {
    // A set pointer that is gone, inactive or disabled yields to the most recently enabled usable
    // one.
    if (KitPointer* p = m_Pointer.Get(); p && p->IsActiveAndEnabled()) {
        return p;
    }
    return KitPointer::Current();
}

events::PointerEventData* KitInputModule::CurrentPointerEventData() {
    return m_HasData ? &GetPointerData(0) : nullptr;
}

events::RaycastResult KitInputModule::ChooseFirstHit(std::vector<events::RaycastResult>& results) {
    if (const auto& choose = PointerKit::Hooks().chooseFirstHit) {
        return choose(results);
    }
    return events::PointerInputModule::ChooseFirstHit(results);
}

void KitInputModule::OnClickHandled(events::PointerEventData& eventData) {
    if (const auto& hook = PointerKit::Hooks().onPendingClick) {
        hook(eventData);
    }
}

void KitInputModule::Process() {
    KitPointer* pointer = ActivePointer();
    if (!pointer) {
        return;
    }
    SendUpdateSelected();
    events::PointerEventData& data = GetPointerData(0);
    m_HasData = true;
    data.Reset();
    data.ray = pointer->GetRay();
    data.scrollDelta = glm::vec2(0);
    CastRay(data);
    bool held = pointer->TriggerHeld();
    bool down = pointer->TriggerDown();
    bool up = pointer->TriggerUp();
    // The flag is false on the press frame itself and true on the held frames after it.
    UpdateRayPosition(data, held && !down);
    ProcessPress(data, down, up);
    if (down && !data.pointerCurrentRaycast.IsValid()) {
        Log::Info("Pointer press hit nothing");
    }
    ProcessMove(data);
    if (held) {
        ProcessDrag(data);
    }
    const events::RaycastResult& hit = data.pointerCurrentRaycast;
    pointer->ShowHit(hit.IsValid(), hit.worldPosition);
}

}  // namespace platform::pointerkit
