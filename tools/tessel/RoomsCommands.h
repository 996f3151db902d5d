#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the `rooms` script command: the other ways into a room, each logged as it goes.
//   rooms chat               start join requests over chat on this device, as its user name
//   rooms ask USER           ask USER over chat to let this user into their room
//   rooms allow | deny       answer the join request shown
//   rooms list               connect for the room list when disconnected and log the lobby's rooms
//   rooms join NAME [private] join or create relay room NAME, the platform room following it
//   rooms drop               lose the relay connection, as a network would
//   rooms rejoin             connect again after a drop, into the same relay room
//   rooms state              log the relay and platform room state
// `list`, `join`, `drop`, `rejoin` and `state` belong outside the home scene, whose own room
// controller pairs its rooms by itself.
void RegisterRoomsCommands(ScriptRunner& runner);

}  // namespace tessel::runner
