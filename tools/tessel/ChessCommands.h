#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the shared chess table's script commands (in the ChessRoom scene):
//   chess seat N                       sit on seat N of the game table (0 White, 1 Black, 2 and 3 watch),
//                                      published to the room as the room controller does
//   chess start together|computer      the start panel's choice
//   chess pick SQUARE / chess drop SQUARE   pick the figure on a square, drop it on another, as the
//                                      pointer does (wait a moment between the two)
//   chess concede                      the concede button and its confirmation
//   chess state                        log the seat, the game on this table, its mode and the panel
void RegisterChessCommands(ScriptRunner& runner);

}  // namespace tessel::runner
