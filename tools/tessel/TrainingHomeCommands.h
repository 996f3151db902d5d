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
//   training-home card N detail|play|tutorial  the open tab's card N (from 1)
//   training-home detail close            the game detail screen's Back
//   training-home results SCORE LEVEL [completed]  the results screen for the last chosen game with a
//                                         made-up session (LEVEL counts from 0; completed: the workout
//                                         is done)
//   training-home pause on|off [tutorial] the pause menu for the last chosen game, the home hidden
//   training-home action NAME             a pause menu button (resume, restart, how-to-play,
//                                         skip-how-to-play, exit) or a results button (back,
//                                         play-again, next)
//   training-home status                  the open tab and what it shows
// Every event the screens raise is logged.
void RegisterTrainingHomeCommands(ScriptRunner& runner);

}  // namespace tessel::runner
