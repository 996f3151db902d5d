#pragma once

#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/PointerInputModule.h"
#include "platform/events/kit/KitPointer.h"

namespace platform::events::kit {

// The kit's input module: drives the current kit pointer (or the one set) with the standard pointer
// rules, taking its trigger, ray, first-hit choice and pending-click hook from PointerKit::Hooks().
class KitInputModule : public PointerInputModule {
public:
    // The current device's module, if one is awake.
    static KitInputModule* Instance();

    void SetPointer(KitPointer* pointer) { m_Pointer = pointer; }
    KitPointer* ActivePointer() const;
    // The pointer event of the last frame; null before the first frame.
    PointerEventData* CurrentPointerEventData();

    void Process() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    RaycastResult ChooseFirstHit(std::vector<RaycastResult>& results) override;
    void OnClickHandled(PointerEventData& eventData) override;

private:
    static inline PerDevice<Ref<KitInputModule>> gInstance;
    Ref<KitPointer> m_Pointer;
    bool m_HasData = false;
};

}  // namespace platform::events::kit
