#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/PointerEventData.h"
#include "platform/render/Camera.h"

namespace platform::events {

// Finds what a pointer's ray hits. Every raycaster of a device is in a live list (in the order they
// woke) that the application can walk and switch on and off; the event system casts through the
// enabled ones.
class BaseRaycaster : public Behaviour {
public:
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* GetEventCamera() const = 0;
    // True for a raycaster of one flat canvas: its hits sort as one group at the distance of the
    // nearest, and a pointer pressed on it moves in the canvas's plane.
    virtual bool HitsOneCanvas() const { return false; }

    // Every raycaster of the current device, enabled or not.
    static std::vector<BaseRaycaster*> All();
    // Those that are enabled on active entities.
    static std::vector<BaseRaycaster*> AllEnabled();
    // The same, into the caller's list (cleared first), which keeps its storage from call to call.
    static void CollectEnabled(std::vector<BaseRaycaster*>& enabled);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline PerDevice<std::vector<Ref<BaseRaycaster>>> Registry;
};

}  // namespace platform::events
