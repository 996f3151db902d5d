#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the script commands that decide how launches of other applications end:
//   launch refuse PACKAGE   the device's launcher refuses the package from now on (as for an app that
//                           is not installed)
//   launch fail MESSAGE...  the headset platform refuses its next launch with MESSAGE
void RegisterLaunchCommands(ScriptRunner& runner);

}  // namespace tessel::runner
