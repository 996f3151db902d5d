#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `training-home` script command, which shows the training programme's home screen on a
// device and logs what a user would see (sign in with `training login` first so the backend answers):
//   training-home screens                 the home screen on the sign-in interface's canvas (hidden)
//   training-home tab workout|games|profile|options   opens that tab and shows the home screen
//   training-home press NAME              a button: workout, games, profile, options (the tab bar),
//                                         language-back, language-next, music-minus, music-plus,
//                                         sfx-minus, sfx-plus, logout, quit
//   training-home dialog positive|negative  a dialog button
//   training-home status                  the open tab and what it shows
void RegisterTrainingHomeCommands(ScriptRunner& runner);

}  // namespace tessel::runner
