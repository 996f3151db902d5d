/*
 * Runs a hole's life as one routine that is begun by Start: grow, wait, shrink, delete. The two
 * scalings go through the NetworkScaleController on the same object, and the end of the second one
 * triggers the deletion.
 */
#include "pet/objects/RabbitHoleController.h"

#include "pet/entry/ObjectVisibility.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/objects/NetworkScaleController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace tessel {

void RabbitHoleController::Start() {
    entity()->SetLocalScale(startingScale);
    StartRoutine(OpenAndClose());
}

NetworkScaleController* RabbitHoleController::Scale() {
    return GetComponent<NetworkScaleController>();
}

platform::Routine RabbitHoleController::OpenAndClose() {
    if (NetworkScaleController* scale = Scale()) {
        scale->RequestChangeScale(fullScale, nullptr);
    }
    // The wait starts with the growing, not after it: with the default scales growing takes about
    // 1.76 s, so the hole stands fully open for about 1.74 s.
    co_await platform::WaitForSeconds(kOpenSeconds);
    NetworkScaleController* scale = Scale();
    if (!scale) {
        DeleteHole();
        co_return;
    }
    // The scale controller keeps the callback, so it holds a Ref, which turns up empty if the hole
    // has gone by then.
    platform::Ref<RabbitHoleController> self(this);
    bool accepted = scale->RequestChangeScale(disappearScale, [self](NetworkScaleController*) {
        if (RabbitHoleController* hole = self.Get()) {
            hole->DeleteHole();
        }
    });
    if (!accepted) {
        // Nothing will scale it, so nothing would ever delete it.
        DeleteHole();
    }
}

void RabbitHoleController::DeleteHole() {
    if (!myPlayerFacade) {
        myPlayerFacade = platform::FindFirst<PlayerFacade>();
    }
    IPlayerController* player = myPlayerFacade ? myPlayerFacade->LocalPlayer() : nullptr;
    if (!player) {
        platform::Log::Warning("No local player to delete the hole " + Name() + "; removing it here");
        // Without a player there is nobody to pass the deletion on, so just this device's copy is
        // removed.
        platform::Destroy(entity());
        return;
    }
    player->DeleteObject(entity());
}

void RabbitHoleController::SetVisible(bool visible) {
    SetRenderersEnabled(*entity(), visible);
}

}  // namespace tessel
