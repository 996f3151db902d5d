#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `checkers` script command, which drives the checkers table of the open scene:
//   checkers seat N                         the user sits on seat N of the table (0 White, 1 Black)
//   checkers board white|black ID@SQUARE... a rebuilt game with that side to move; each piece is its
//                                           id (its start square) at a square, "k" after it for a king
//   checkers state                          logs the turn, the deal, the pieces and the two piles
void RegisterCheckersCommands(ScriptRunner& runner);

}  // namespace tessel::runner
