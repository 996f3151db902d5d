#pragma once

#include <optional>

#include "tools/tessel/TrainingCommands.h"

namespace tessel::runner {

class ScriptRunner;

// Registers the `training-sign-in` script command, which shows the training programme's sign-in screens
// on a device and logs what a user would see (use `training auth` first so the backend answers):
//   training-sign-in screens                   the sign-in interface 2 m ahead (after `training-rig spawn`)
//   training-sign-in show landing|login|register|welcome|mood   one screen, the others hidden
//   training-sign-in type email|password TEXT  types into the login form
//   training-sign-in login                     types the sample user's e-mail and password
//   training-sign-in enter                     the keyboard's enter key
//   training-sign-in choose sleep|mood N       a mood-screen answer (its position, from 0)
//   training-sign-in press NAME                a button: login, back, continue, logout, submit,
//                                              positive, negative, and the landing screen's
//                                              open-login and open-register
//   training-sign-in dialog                    the dialog with the default error and a retry button
//   training-sign-in status                    what is shown
void RegisterTrainingSignInCommands(ScriptRunner& runner, std::optional<TrainingSampleUser> sampleUser);

// Registers `type TEXT`: the text goes into the field the in-scene keyboard has open, as from a
// hardware keyboard; with none open, to the `type` command registered before (the pet's words).
void RegisterKeyboardTypeCommand(ScriptRunner& runner);

}  // namespace tessel::runner
