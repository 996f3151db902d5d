#pragma once

namespace tessel::runner {

class ScriptRunner;

// Registers the shared-room script commands:
//   room             log the relay room the device is in: the room's properties, then each player's
//   room chat        start join requests over chat on this device, as its user name
//   room ask USER    ask USER over chat to let this user into their room
//   room allow|deny  answer the join request shown
//   room list        connect for the room list when disconnected and log the lobby's rooms
//   room join NAME [private]  join or create relay room NAME, the platform room following it
//   room drop        lose the relay connection, as a network would
//   room rejoin      connect again after a drop, into the same relay room
//   room state       log the relay and platform room state
//   (list, join, drop, rejoin and state belong outside the home scene, whose own room controller
//   pairs its rooms by itself)
//   goto POSITION    move the user to a named place of the home room (Family, Entertainment, ...), as a
//                    teleport does; the room controller publishes the new seat
//   players          log the players panel: its title, the other players' buttons, whose room it is
//                    and whom this user follows
//   follow NAME      click the follow button on the label over NAME's avatar
//   unfollow         stop following
void RegisterRoomCommands(ScriptRunner& runner);

}  // namespace tessel::runner
