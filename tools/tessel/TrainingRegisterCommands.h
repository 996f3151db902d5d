#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `training-register` script command, which fills in the training programme's
// registration form as a user would (show it first with `training-sign-in show register`, after
// `training auth` so that the backend answers):
//   training-register type first|last|email|password|confirm|day|month|year TEXT   types into a field
//   training-register next | previous | join    presses the button, when it is shown and usable
//   training-register choose gender|education|profession N   the list's choice N (from 0)
//   training-register agree on|off | newsletter on|off       ticks or clears the box
//   training-register status     the page, the error line's key and the lists' sizes (never the password)
void RegisterTrainingRegisterCommands(ScriptRunner& runner);

}  // namespace tessel::runner
