/*
 * Registers the checkers templates before building the shared table scene, because that scene is
 * given the table only by its template name.
 */
#include "scenes/CheckersRoomScene.h"

#include "games/checkers/room/CheckersRoomTemplate.h"
#include "scenes/RoomTableHost.h"

namespace tessel::scenes {

namespace {
constexpr const char* kRoomName = "Checkers";
}

void BuildCheckersRoomScene() {
    CheckersRoomTemplate::Register();
    BuildSharedTableScene(kRoomName, CheckersRoomTemplate::kTemplate, {0.0f, 0.75f, 0.45f});
}

}  // namespace tessel::scenes
