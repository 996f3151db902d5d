#include "scenes/ChessTableScene.h"

#include "games/chess/table/ChessTableTemplate.h"
#include "games/chess/table/cgChessBoardScript.h"
#include "platform/render/Camera.h"
#include "scenes/CameraRigBuilder.h"

namespace tessel::scenes {

void BuildChessTableScene() {
    BuildTableSeat();
    // Half a metre in front of the seat at table height, the way the room's game table stands.
    ChessTableTemplate::CreateStartedTable({0, 0.8f, 0.55f});
}

}  // namespace tessel::scenes
