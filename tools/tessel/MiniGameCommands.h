#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `minigame` script command, which runs a training mini-game in the room under a game
// session on the offline data service and logs what the host, the game and the stand see:
//   minigame play GAME [tutorial]   start game id GAME (tutorial: forced tutorial flag)
//   minigame confirm                confirm the game's requirements (headphones)
//   minigame tutorial-done          the player completed the tutorial
//   minigame pause                  open the pause menu
//   minigame resume ACTION          Resume|Restart|HowToPlay|SkipHowToPlay|Exit
//   minigame score N | time SECONDS | round N   the game reports on the stand
//   minigame end SCORE LEVEL        the game reports a completed run (level counted from 0)
void RegisterMiniGameCommands(ScriptRunner& runner);

}  // namespace tessel::runner
