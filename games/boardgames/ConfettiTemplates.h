#pragma once

namespace platform {
class Entity;
}

namespace tessel {

class ConfettiInstantiator;

// The three confetti bursts of the board games, registered as object templates under their resource
// names ("CheckersConfetti", "CheckersConfettiBig", "CheckersConfettiSmall"). The table's scene calls
// Register before its confetti wakes; registering again replaces them.
class ConfettiTemplates {
public:
    static void Register();
    // The confetti's space over a table: a "Confetti" child of `table` whose disabled box collider
    // bounds the bursts.
    static ConfettiInstantiator* AddConfettiSpace(platform::Entity* table);
};

}  // namespace tessel
