#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/events/PointerEventData.h"

namespace tessel {

// The home app's rules for the pointer kit: the trigger by headset type and controller kind, the
// direct and hybrid ray from the raycast helper, no hits while a sphere fader is black or fading,
// what a pending click does first, and the choice of the first hit.
class PointerRules {
public:
    // Raised for every click the pointer kit delivers.
    static inline platform::PerDevice<platform::Event<>> PointerClicked;

    // Fills the current device's pointer-kit hooks (again, harmlessly, when already done).
    static void Install();

    static bool TriggerDown();
    static bool TriggerHeld();
    static bool TriggerUp();

    // Moves the nearest result to the front when the list's first result is more than 0.005
    // farther away, and returns the first result (empty for an empty list).
    static platform::events::RaycastResult ChooseFirstHit(
        std::vector<platform::events::RaycastResult>& results);
    static void OnPendingClick(platform::events::PointerEventData& eventData);
};

}  // namespace tessel
