#pragma once

#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/PointerInputModule.h"
#include "platform/pointerkit/KitPointer.h"

namespace platform::pointerkit {

// The kit's input module: drives the current kit pointer (or the one set) with the standard pointer
// rules, taking its trigger, ray, first-hit choice and pending-click hook from PointerKit::Hooks().
class KitInputModule : public events::PointerInputModule {
public:
    // The current device's module, if one is awake.
    static KitInputModule* Instance();

    void SetPointer(KitPointer* pointer) { m_Pointer = pointer; }
    KitPointer* ActivePointer() const;
    // The pointer event of the last frame; null before the first frame.
    events::PointerEventData* CurrentPointerEventData();

    void Process() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    events::RaycastResult ChooseFirstHit(std::vector<events::RaycastResult>& results) override;
    void OnClickHandled(events::PointerEventData& eventData) override;

private:
    static inline PerDevice<Ref<KitInputModule>> gInstance;
    Ref<KitPointer> m_Pointer;
    bool m_HasData = false;
};

}  // namespace platform::pointerkit
