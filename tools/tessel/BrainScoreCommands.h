#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `brain-scores` script command, which drives the brain games' score hand-off on a
// device (made on first use, beside the account client) and logs what the headset platform answers:
//   brain-scores send GAME-ID SCORE POINTS   hand a finished game's result over
//   brain-scores best GAME-ID                ask for the user's and everyone's best and log them
//   brain-scores board NAME                  read the top five of a leaderboard and log them
//   brain-scores other NAME BOARD SCORE      someone else (made known to the platform) writes a score
void RegisterBrainScoreCommands(ScriptRunner& runner);

}  // namespace tessel::runner
