#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the Memory Wall's script commands:
//   memorywall state    log the game's round, level, score and phase, and the names of the round's
//                       target tiles (lit or already dark) so that a script can aim at them
//   memorywall seed N   restart the random draws (the targets, the tiles' flights) from N
//   memorywall aim target N | other N
//                       turn the right controller towards the round's N-th target (by place on the
//                       wall, from 1) or the N-th tile that is no target, as `aim right NAME` does
void RegisterMemoryWallCommands(ScriptRunner& runner);

}  // namespace tessel::runner
