#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `carousel` script command, which opens the home room's content carousel the way the
// room objects will, and logs what it shows:
//   carousel open [CATEGORY]   the VR videos of a category (the first one by default), in front of the user
//   carousel categories        one tile per category of VR videos
//   carousel apps              the apps of the catalogue
//   carousel click INDEX       a click on a panel (0 is the first)
//   carousel hide              closes it
//   carousel state             logs what it shows
void RegisterContentCommands(ScriptRunner& runner);

}  // namespace tessel::runner
