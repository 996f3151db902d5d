#pragma once

#include <glm/vec3.hpp>

namespace platform {
class Entity;
}

namespace tessel {

class cgChessBoardScript;

// The chess table's object templates: the table ("ChessTable") with its board of 64 tiles under
// "Board/Squares", the figure holder "Board/Pieces", a frame around the tiles and the engine's progress
// bar; and the figure ("ChessPiece") with one 3D and one 2D model per type and a shadow. Tiles are
// named by their squares ("e4"). The table does not start a game by itself (the network layer or the
// scene starts it).
class ChessTableTemplate {
public:
    static constexpr const char* kTableTemplate = "ChessTable";
    static constexpr const char* kPieceTemplate = "ChessPiece";
    // The board's tiles are one unit wide in the board's own space; the board is scaled to the table.
    static constexpr float kBoardScale = 0.06f;

    // The table's objects, for templates that build on them (registering nothing).
    static platform::Entity* BuildTable();
    // Registers both templates (once per process).
    static void Register();
    // A table placed at a world position, its board model set so it starts a standard game when it wakes.
    static cgChessBoardScript* CreateStartedTable(const glm::vec3& position);
    // The tile centre of a square index (0 = a8 ... 63 = h1) in the board's space.
    static glm::vec3 TilePosition(int index);
};

}  // namespace tessel
