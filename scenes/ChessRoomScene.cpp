/*
 * Registers the chess templates first, then passes the shared table scene a room name, a template
 * name and the table's place.
 */
#include "scenes/ChessRoomScene.h"

#include "games/chess/room/AutconnectToPhoton.h"
#include "games/chess/room/ChessRoomTemplate.h"
#include "scenes/RoomTableHost.h"

namespace tessel::scenes {

void BuildChessRoomScene() {
    ChessRoomTemplate::Register();
    BuildSharedTableScene(AutconnectToPhoton::kRoomName, ChessRoomTemplate::kTemplate, {0, 0.8f, 0.55f});
}

}  // namespace tessel::scenes
