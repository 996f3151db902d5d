/*
 * Shrinks an eaten food at once on the device where it is called, then waits in a routine before
 * the controlling device changes its local rabbits and deletes the food.
 */
#include "pet/objects/MagicMushroomHandler.h"

#include <algorithm>

#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace tessel {

PlayerFacade* MagicMushroomHandler::MyPlayerFacade() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

void MagicMushroomHandler::ChangeRabbitAfterDestroy(float afterTime) {
    // The shrink ends a second before the change but lasts at least 0.5 s: 2 s gives 1 s, and 1.2
    // s gives 0.5 s.
    platform::Tweens::Scale(entity(), glm::vec3(kEatenScale),
                            std::max(kShortestShrinkSeconds, afterTime - 1.0f));
    StartRoutine(ChangeRabbitsAfter(afterTime));
}

platform::Routine MagicMushroomHandler::ChangeRabbitsAfter(float afterTime) {
    co_await platform::WaitForSeconds(afterTime);
    // Control is asked after the wait, so it is the holder at that moment who acts; other copies
    // stop here.
    if (!PlayerFacade::HasControlOfObject(this)) {
        co_return;
    }
    PlayerFacade* facade = MyPlayerFacade();
    if (!facade) {
        co_return;
    }
    for (QuibblyRabbit* rabbit : facade->GetLocalRabbits()) {
        rabbit->TriggerTempAppearanceChange();
    }
    if (IPlayerController* player = facade->LocalPlayer()) {
        player->DeleteObject(entity());
    }
}

}  // namespace tessel
