#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/NavMeshContent.h"

namespace platform {

// Pieces of data built as the cells of one grid (a chunked floor: one tile each, the same agent
// and voxels, boxes of one size side by side) joined into one Detour mesh of many tiles. Where
// their meshes meet on a shared face Detour joins them by its own portals, so a path over the
// grid is one Detour search and one string pulled through it, whatever faces it crosses. The
// pieces are left as they are: each joined tile is a copy of its piece's tile, and the joined
// content names the piece each tile came from.
class NavTileGrid {
public:
    // The meshes paths are searched over, in the order of `pieces`: each grid of two or more pieces
    // as one joined content (where its first piece stood), every other piece as it is.
    static std::vector<std::shared_ptr<const NavMeshContent>> Join(
        const std::vector<std::shared_ptr<const NavMeshContent>>& pieces);

    // Whether a piece can be a cell of a grid: one tile, exactly as wide and deep as its build box.
    static bool IsCell(const NavMeshContent& piece);

    // A piece placed on its grid: its column of cells across the ground and its layer in the column.
    struct Cell {
        std::shared_ptr<const NavMeshContent> piece;
        int x = 0;
        int z = 0;
        int layer = 0;
    };

private:
    // One Detour mesh of copies of the cells' tiles at their places, its grid's cell (0, 0) at the
    // first cell's box; null when Detour cannot hold them (too many tiles and polygons for its ids,
    // or no memory).
    static std::shared_ptr<const NavMeshContent> JoinCells(const std::vector<Cell>& cells);
};

}  // namespace platform
