#include "platform/navigation/NavTileGrid.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// Detour refers to polygons with 32-bit ids: tile, polygon and a salt of at least 10 bits.
constexpr int kRefBitsForTilesAndPolys = 22;
constexpr int kQueryNodes = 4096;
// Detour joins the edges of neighbouring tiles that lie within this of one line; a cell's tile must
// fill its box as closely for its faces to be the grid's.
constexpr float kFaceTolerance = 0.01f;
// Boxes whose sizes differ by less than this are of one grid, and so are offsets this near a whole
// number of cells.
constexpr float kSameSize = 1e-4f;
constexpr float kOnGrid = 1e-3f;

int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) {
        ++bits;
    }
    return bits;
}

// The header of a piece's tile as a cell, when it has one.
const dtMeshHeader* CellHeader(const NavMeshContent& piece) {
    const std::vector<unsigned char>& tile = piece.CellTile();
    if (tile.size() < sizeof(dtMeshHeader)) {
        return nullptr;
    }
    const auto* header = reinterpret_cast<const dtMeshHeader*>(tile.data());
    return header->magic == DT_NAVMESH_MAGIC && header->version == DT_NAVMESH_VERSION ? header : nullptr;
}

// Pieces of one grid search the same way: the same agent and voxels.
bool SameAgent(const NavAgentSettings& a, const NavAgentSettings& b) {
    return a.agentTypeID == b.agentTypeID && a.agentRadius == b.agentRadius &&
           a.agentHeight == b.agentHeight && a.agentClimb == b.agentClimb && a.voxelSize == b.voxelSize;
}

bool NearWhole(float value) {
    return std::abs(value - std::round(value)) < kOnGrid;
}

// A grid being gathered: its first cell's box fixes the cell size and where cell (0, 0) lies.
struct Grid {
    std::shared_ptr<const NavMeshContent> first;
    size_t firstIndex = 0;
    std::vector<NavTileGrid::Cell> cells;

    glm::vec2 CellSize() const {
        const glm::vec3 size = first->BuildBounds().Size();
        return {size.x, size.z};
    }

    // Where `piece` lies on this grid, when it is of this grid.
    bool Place(const NavMeshContent& piece, glm::ivec2& at) const {
        if (!SameAgent(piece.Settings(), first->Settings())) {
            return false;
        }
        const glm::vec3 size = piece.BuildBounds().Size();
        const glm::vec2 cell = CellSize();
        if (std::abs(size.x - cell.x) > kSameSize || std::abs(size.z - cell.y) > kSameSize) {
            return false;
        }
        const glm::vec3 offset = piece.BuildBounds().Min() - first->BuildBounds().Min();
        const glm::vec2 steps(offset.x / cell.x, offset.z / cell.y);
        if (!NearWhole(steps.x) || !NearWhole(steps.y)) {
            return false;
        }
        at = glm::ivec2(static_cast<int>(std::lround(steps.x)), static_cast<int>(std::lround(steps.y)));
        return true;
    }

    // Cells stacked on one column are layers of it; two pieces over the same space are not cells of
    // one grid, and the later one stays apart.
    bool Add(const std::shared_ptr<const NavMeshContent>& piece, const glm::ivec2& at) {
        int layer = 0;
        for (const NavTileGrid::Cell& cell : cells) {
            if (cell.x != at.x || cell.z != at.y) {
                continue;
            }
            const Bounds& a = cell.piece->BuildBounds();
            const Bounds& b = piece->BuildBounds();
            if (a.Min().y < b.Max().y && b.Min().y < a.Max().y) {
                return false;
            }
            layer = std::max(layer, cell.layer + 1);
        }
        cells.push_back({piece, at.x, at.y, layer});
        return true;
    }
};

}  // namespace

std::shared_ptr<const NavMeshContent> NavTileGrid::JoinCells(const std::vector<Cell>& cells) {
    if (cells.empty()) {
        return nullptr;
    }
    int mostPolygons = 1;
    for (const Cell& cell : cells) {
        mostPolygons = std::max(mostPolygons, CellHeader(*cell.piece)->polyCount);
    }
    const int tileBits = BitsFor(static_cast<int>(cells.size()));
    const int polyBits = BitsFor(mostPolygons);
    if (tileBits + polyBits > kRefBitsForTilesAndPolys) {
        return nullptr;
    }
    const NavMeshContent& first = *cells.front().piece;
    Bounds bounds = first.BuildBounds();
    for (const Cell& cell : cells) {
        bounds.Encapsulate(cell.piece->BuildBounds());
    }
    auto joined = std::make_shared<NavMeshContent>(first.Settings(), bounds);
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh) {
        return nullptr;
    }
    joined->m_Mesh = mesh;
    dtNavMeshParams params{};
    const glm::vec3 origin = first.BuildBounds().Min();
    params.orig[0] = origin.x;
    params.orig[1] = origin.y;
    params.orig[2] = origin.z;
    params.tileWidth = first.BuildBounds().Size().x;
    params.tileHeight = first.BuildBounds().Size().z;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    if (dtStatusFailed(mesh->init(&params))) {
        return nullptr;
    }
    for (const Cell& cell : cells) {
        const std::vector<unsigned char>& tile = cell.piece->CellTile();
        const int size = static_cast<int>(tile.size());
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!data) {
            return nullptr;
        }
        std::memcpy(data, tile.data(), tile.size());
        auto* header = reinterpret_cast<dtMeshHeader*>(data);
        header->x = cell.x;
        header->y = cell.z;
        header->layer = cell.layer;
        if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return nullptr;
        }
        ++joined->m_TileCount;
        joined->m_PolygonCount += header->polyCount;
        joined->m_VertexCount += header->vertCount;
    }
    joined->m_Query = dtAllocNavMeshQuery();
    if (!joined->m_Query || dtStatusFailed(joined->m_Query->init(mesh, kQueryNodes))) {
        return nullptr;
    }
    joined->m_Joined = true;
    return joined;
}

bool NavTileGrid::IsCell(const NavMeshContent& piece) {
    const dtMeshHeader* header = CellHeader(piece);
    if (!header || header->polyCount == 0) {
        return false;
    }
    const glm::vec3 low = piece.BuildBounds().Min();
    const glm::vec3 high = piece.BuildBounds().Max();
    return std::abs(header->bmin[0] - low.x) < kFaceTolerance &&
           std::abs(header->bmin[2] - low.z) < kFaceTolerance &&
           std::abs(header->bmax[0] - high.x) < kFaceTolerance &&
           std::abs(header->bmax[2] - high.z) < kFaceTolerance;
}

std::vector<std::shared_ptr<const NavMeshContent>> NavTileGrid::Join(
    const std::vector<std::shared_ptr<const NavMeshContent>>& pieces) {
    // Each piece goes to the first grid it lies on, or starts one.
    std::vector<Grid> grids;
    std::vector<int> gridOf(pieces.size(), -1);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i] || !IsCell(*pieces[i])) {
            continue;
        }
        glm::ivec2 at(0);
        auto grid =
            std::find_if(grids.begin(), grids.end(), [&](const Grid& g) { return g.Place(*pieces[i], at); });
        if (grid == grids.end()) {
            grids.push_back({pieces[i], i, {}});
            grid = grids.end() - 1;
            at = glm::ivec2(0);
        }
        if (grid->Add(pieces[i], at)) {
            gridOf[i] = static_cast<int>(grid - grids.begin());
        }
    }
    std::vector<std::shared_ptr<const NavMeshContent>> joined(grids.size());
    for (size_t g = 0; g < grids.size(); ++g) {
        if (grids[g].cells.size() > 1) {
            joined[g] = JoinCells(grids[g].cells);
        }
    }
    std::vector<std::shared_ptr<const NavMeshContent>> meshes;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int g = gridOf[i];
        if (g < 0 || !joined[static_cast<size_t>(g)]) {
            meshes.push_back(pieces[i]);
        } else if (grids[static_cast<size_t>(g)].firstIndex == i) {
            meshes.push_back(joined[static_cast<size_t>(g)]);
        }
    }
    return meshes;
}

}  // namespace platform
