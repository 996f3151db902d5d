#pragma once

namespace platform {
class Entity;
}

namespace Checkers {

class GameController;

// The layer the room's pointer can hit.
inline constexpr const char* kInteractableLayer = "PhysicsInteractable";

// Moves the object to the pointer's layer (naming the layer when the project has not yet).
void MakePointerTarget(platform::Entity& entity);
// The game controller of the table the object belongs to: the nearest one above it, else the scene's.
Checkers::GameController* FindGameController(const platform::Entity& entity);

}  // namespace Checkers
