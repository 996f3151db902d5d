#pragma once

#include <vector>

#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/PhysicsRaycaster.h"
#include "platform/ui/GraphicRaycaster.h"

namespace platform::pointerkit {

// The kit's own raycasters: distinct types from the plain ones, so a component can swap one for the
// other, each with a live list of its instances; both report nothing while the kit's no-hits hook
// says so.
class KitGraphicRaycaster : public ui::GraphicRaycaster {
public:
    void Raycast(events::PointerEventData& eventData, std::vector<events::RaycastResult>& results) override;
    static std::vector<KitGraphicRaycaster*> Instances();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline PerDevice<std::vector<Ref<KitGraphicRaycaster>>> List;
};

class KitPhysicsRaycaster : public events::PhysicsRaycaster {
public:
    void Raycast(events::PointerEventData& eventData, std::vector<events::RaycastResult>& results) override;
    static std::vector<KitPhysicsRaycaster*> Instances();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline PerDevice<std::vector<Ref<KitPhysicsRaycaster>>> List;
};

}  // namespace platform::pointerkit
