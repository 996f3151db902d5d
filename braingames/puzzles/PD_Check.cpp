#include "braingames/puzzles/PD_Check.h"

#include "braingames/frame/GameLookup.h"
#include "braingames/puzzles/PD_GamePlayManager.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"

namespace tessel {

void PD_Check::Start() {
    pd = FindForGame<PD_GamePlayManager>(entity());
}

void PD_Check::Checking() {
    if (!pd) {
        Start();
    }
    if (pd) {
        pd->clic(entity());
    }
}

void PD_Check::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    // The collider is off while any piece turns and after a solve; a click that still arrives waits.
    if (auto* collider = entity()->GetComponent<platform::Collider>(); collider && !collider->Enabled()) {
        return;
    }
    Checking();
}

}  // namespace tessel
