#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/PerDevice.h"
#include "platform/events/PointerEventData.h"

namespace platform::pointerkit {

// How a kit pointer aims.
enum class RaycastMode : int32_t {
    Camera = 0,  // from the event camera along its forward axis (gaze)
    Direct = 1,  // from the pointer's ray source along its forward axis (a controller)
    Hybrid = 2,  // aims like Direct; the gaze reticle shows where it lands
    Mouse = 3,   // from the event camera through the mouse position
};

// Hooks the application fills in for the pointer kit of a device. Empty hooks fall back to the
// kit's own behaviour (a pointer's scriptable trigger, its own ray, the first result, always hits).
struct PointerKitHooks {
    std::function<bool()> triggerDown;
    std::function<bool()> triggerHeld;
    std::function<bool()> triggerUp;
    // The ray of the Direct and Hybrid modes.
    std::function<Ray()> raySource;
    // Picks the hit to act on from the sorted results (it may reorder them).
    std::function<events::RaycastResult(std::vector<events::RaycastResult>& results)> chooseFirstHit;
    // While this answers true, the kit's raycasters report no hits.
    std::function<bool()> noHits;
    // Runs whenever the kit's module is about to deliver a pending click.
    std::function<void(events::PointerEventData& eventData)> onPendingClick;
};

class PointerKit {
public:
    // The current device's hooks.
    static PointerKitHooks& Hooks() { return gHooks.Get(); }
    static bool HitsSuppressed() {
        const auto& noHits = Hooks().noHits;
        return noHits && noHits();
    }

private:
    static inline PerDevice<PointerKitHooks> gHooks;
};

}  // namespace platform::pointerkit
