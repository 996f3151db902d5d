#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the shared-room script commands:
//   room             log the relay room the device is in: the room's properties, then each player's
//   goto POSITION    move the user to a named place of the home room (Family, Entertainment, ...), as a
//                    teleport does; the room controller publishes the new seat
void RegisterRoomCommands(ScriptRunner& runner);

}  // namespace tessel::runner
