#pragma once

namespace tessel {

// The three confetti bursts of the board games, registered as object templates under their resource
// names ("CheckersConfetti", "CheckersConfettiBig", "CheckersConfettiSmall"). The table's scene calls
// Register before its confetti wakes; registering again replaces them.
class ConfettiTemplates {
public:
    static void Register();
};

}  // namespace tessel
