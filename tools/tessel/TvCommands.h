#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `tv` script command, which logs what the home room's TV shows:
//   tv state    the category, the video on now (playing or paused, at which second) and the list
void RegisterTvCommands(ScriptRunner& runner);

}  // namespace tessel::runner
