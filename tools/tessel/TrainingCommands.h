#pragma once

#include <optional>
#include <string>

namespace tessel::runner {

class ScriptRunner;

// The sign-in the `training login` command uses without arguments.
struct TrainingSampleUser {
    std::string email;
    std::string password;
};

// Registers the `training` script command, which drives the training programme's backend client and
// user session on a device and logs each answer:
//   training auth                      is the stored session still signed in? (a client token otherwise)
//   training login [EMAIL PASSWORD]    sign in (the sample user by default)
//   training user                      read the signed-in user
//   training mood SLEEP MOOD           log the daily mood (both counted from 0)
//   training play GAME [LEVEL]         read a game and open a session at a 0-based level
//   training end SCORE LEVEL           end the open session with a score and a 0-based level reached
//   training abandon                   abandon the open session
//   training retry                     retry what the open dialog offers
//   training logout                    end the user session
// In the training programme's own scene the commands use its session, data service and dialog (retry
// presses the dialog's positive button). Answers arrive while the script waits; nothing secret is
// logged.
void RegisterTrainingCommands(ScriptRunner& runner, std::optional<TrainingSampleUser> sampleUser);

}  // namespace tessel::runner
