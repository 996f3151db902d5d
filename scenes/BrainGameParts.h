#pragma once

namespace platform {
class Entity;
}

namespace tessel {
class UIManager;
namespace kit {
class Builder;
}
}  // namespace tessel

namespace tessel::scenes {

// What a brain game's template offers the game's own board: the game's root, its menu and the play
// area the board goes into.
struct BrainGameParts {
    platform::Entity* root = nullptr;
    UIManager* menu = nullptr;
    platform::Entity* playArea = nullptr;
};

// The interface kit of the brain games, sized for where their panels are read.
const kit::Builder& BrainGameKit();

// Adds a game's board to its template.
using BoardBuilder = void (*)(const BrainGameParts&);

}  // namespace tessel::scenes
