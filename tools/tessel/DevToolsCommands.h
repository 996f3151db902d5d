#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the script commands of the developers' test room (scene DevTools):
//   devtools capture NAME W H   asks the screenshot tool for the W x H block at the centre of the view,
//                               saved as NAME.png in the data folder; a log line gives its path and
//                               size once it is written
void RegisterDevToolsCommands(ScriptRunner& runner);

}  // namespace tessel::runner
