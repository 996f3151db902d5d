#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the casual games' script commands:
//   casual progress   log the stored progress record ("UserProgress") and the last theme the player
//                     may use (the theme panel's, else the stored selection)
void RegisterCasualCommands(ScriptRunner& runner);

}  // namespace tessel::runner
