#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the script commands of runtime permissions and the metadata tool:
//   permissions check|request NAME granted|denied|none
//                        what the device answers a check or a request of the device permission
//                        NAME ("android.permission.CAMERA"); none is no answer
//   permissions state    log the requests made so far and how often the settings page was opened
//   metadata PATH        log the metadata of the file at the device path PATH
void RegisterPermissionCommands(ScriptRunner& runner);

}  // namespace tessel::runner
