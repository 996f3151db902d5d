#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `checkers` script command, which drives the checkers table of the open scene:
//   checkers seat N                         the user sits on seat N of the game table (0 White,
//                                           1 Black, 2 and 3 watch), published to the room
//   checkers board white|black ID@SQUARE... a rebuilt game with that side to move; each piece is its
//                                           id (its start square) at a square, "k" after it for a king
//   checkers state                          logs the turn, the deal, the pieces and the two piles (and
//                                           at the shared table the seat, the game and the panel)
// At the shared room's table (scene CheckersRoom) also:
//   checkers start together|computer        the start panel's choice
//   checkers click piece|square ID          a click on a piece or square, as the pointer sends it
//   checkers concede                        the concede button and its confirmation
void RegisterCheckersCommands(ScriptRunner& runner);

}  // namespace tessel::runner
