#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `braingame` script command, for brain games whose objects stand where chance put them:
//   braingame state   logs the running game's round, score and the objects that take a click now
//   braingame pick    aims the right controller at the first of those and presses the trigger (it
//                     only logs that there is nothing to pick while nothing takes a click)
// It knows CrystalObjects (the shown spawn positions), BlinkingLights (the lights while answers are
// taken), SecretSymbols (the board's symbols; for SecretSymbols the round is the number of the
// next click), MahjongMatch (a matching pair of free tiles, or the partner of a tile left face up;
// the round is the board's number) and CircleCount (the numbered circles that take a click, smallest
// number first, so a pick is always right; the round is the number of the next right click); with no
// such game running it fails with the reason.
void RegisterBrainGameCommands(ScriptRunner& runner);

}  // namespace tessel::runner
