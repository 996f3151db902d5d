/*
 * Puts objects on the layer the pointer hits and finds the game controller that serves an object.
 */
#include "games/checkers/board/TableInput.h"

#include "games/checkers/GameController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"

namespace Checkers {

void MakePointerTarget(platform::Entity& entity) {
    const int32_t layer = platform::LayerMask::NamedLayer(kInteractableLayer);
    // A negative number leaves the object on its present layer.
    if (layer >= 0) {
        entity.SetLayer(layer);
    }
}

Checkers::GameController* FindGameController(const platform::Entity& entity) {
    // Parents come first, so a tile answers to its own table even when the scene holds several.
    if (auto* controller = entity.GetComponentInParent<Checkers::GameController>()) {
        return controller;
    }
    return platform::FindFirst<Checkers::GameController>();
}

}  // namespace Checkers
