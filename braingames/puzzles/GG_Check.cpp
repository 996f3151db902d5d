#include "braingames/puzzles/GG_Check.h"

#include "braingames/frame/GameLookup.h"
#include "braingames/puzzles/GG_GamePlayManager.h"
#include "platform/core/Entity.h"

namespace tessel {

void GG_Check::Start() {
    gg = FindForGame<GG_GamePlayManager>(entity());
}

void GG_Check::Checking() {
    if (!gg) {
        Start();  // a click in the frame the groove was dealt in
    }
    if (gg) {
        gg->Check(entity());
    }
}

void GG_Check::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    Checking();
}

}  // namespace tessel
