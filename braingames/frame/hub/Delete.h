#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// The buttons of a brain game's end and pause panels. Every way out runs on at normal speed, since
// the pause panel holds the game time at 0.
class Delete : public platform::Behaviour {
public:
    // Back to the hub, forgetting the game's best scores.
    void delete_();  // `delete` is a keyword
    // The same resets, then the object holding this component goes.
    void restart();
    // Leaves the brain games at once.
    void ReturnToTessel();
    // A fresh copy of the game, without the sphere.
    void ReloadGame();
    // Restarts the hosted instance of a game played outside the hub.
    void ReloadGameStandalone();

private:
    static void ResetSelection();
};

}  // namespace tessel
