/*
 * Turns triangle sources into a Detour navigation mesh, one tile at a time. Geometry is first
 * copied out of the sources, then moved to world space, tagged with Recast areas and sorted into
 * the tiles it can affect. Each tile that has triangles is voxelised, filtered, cut into regions
 * and contours, and stored as Detour tile data. Once the tile count and the largest polygon count
 * are known, the mesh is created with ids sized to fit and takes over the tile data. Until that
 * point the raw tile buffers belong to the build, so an early return has to free them.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/navigation/Terrain.h"
#include "platform/render/Mesh.h"
#include "platform/workers/BackgroundWorker.h"

namespace platform {
namespace {

// Detour refers to polygons with 32-bit ids: tile, polygon and a salt of at least 10 bits.
constexpr int kRefBitsForTilesAndPolys = 22;
constexpr int kMaxVertsPerPoly = 6;
// Size of the query's node pool. A Detour search that runs out of nodes ends with a partial
// result, so lowering this shortens the longest path that can be found in full.
constexpr int kQueryNodes = 4096;
// Convex sources up to this many triangles are filled solid, so no mesh forms inside them.
constexpr size_t kMaxSolidTriangles = 256;
// Where the mesh ends on a face of the build box, its edge gets a vertex at every multiple of this
// step counted from the world origin, so that pieces built apart have vertices facing each other
// along a shared face (what links between pieces are anchored to), however their own outlines run.
constexpr float kFaceVertexStep = 0.5f;

// Gives the smallest number of bits that can tell `count` things apart: 1 gives 0, 5 gives 3
// because 4 < 5 <= 8, and 8 gives 3 as well.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) {
        ++bits;
    }
    return bits;
}

// Everything a build rasterises, in world space.
struct WorldGeometry {
    std::vector<float> vertices;        // x, y, z
    std::vector<int> triangles;         // index triples
    std::vector<unsigned char> areas;   // Recast area per triangle (0: not walkable)
    std::vector<int> sourceOfTriangle;  // index into sources
    // A source's triangles lie in one unbroken run of the triangle list, so a first index and a
    // count are enough to find them. The box covers all the source's vertices, including ones no
    // triangle uses.
    struct Source {
        size_t firstTriangle = 0;
        size_t triangleCount = 0;
        bool convex = false;
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    std::vector<Source> sources;

    glm::vec3 Vertex(int index) const {
        return {vertices[static_cast<size_t>(index) * 3], vertices[static_cast<size_t>(index) * 3 + 1],
                vertices[static_cast<size_t>(index) * 3 + 2]};
    }
    glm::vec3 Corner(size_t triangle, int corner) const {
        return Vertex(triangles[triangle * 3 + static_cast<size_t>(corner)]);
    }
};

// Our areas are stored in Detour polygons as they are; Recast reserves 0 for "not walkable", so
// inside the rasteriser area a is a + 1.
unsigned char RecastArea(int32_t area) {
    // Areas out of range are treated as not walkable instead of being wrapped by the cast to a
    // byte. StoreTile takes the 1 off again, so the two must change together.
    if (area == kNavNotWalkableArea || area < 0 || area >= kNavAreaCount) {
        return RC_NULL_AREA;
    }
    return static_cast<unsigned char>(area + 1);
}

// A source counts as convex when no triangle's plane has corners of the source on both sides of
// it. Winding does not matter, and a flat sheet passes too, since nothing lies off its plane.
// Every triangle is tested against all corners, so the cost grows with the square of the count,
// which the triangle limit keeps small. The tolerance uses the source's box, so min and max must
// be filled in first.
bool IsConvex(const WorldGeometry& world, const WorldGeometry::Source& source) {
    if (source.triangleCount == 0 || source.triangleCount > kMaxSolidTriangles) {
        return false;
    }
    // The tolerance grows with the shape, as rounding errors do: a box with a diagonal of 10
    // allows 0.001, and anything with a diagonal under 1 allows 0.0001.
    const float tolerance = 1e-4f * std::max(1.0f, glm::length(source.max - source.min));
    for (size_t t = source.firstTriangle; t < source.firstTriangle + source.triangleCount; ++t) {
        const glm::vec3 a = world.Corner(t, 0);
        const glm::vec3 n = glm::cross(world.Corner(t, 1) - a, world.Corner(t, 2) - a);
        const float length = glm::length(n);
        // A triangle without area has no usable normal, and dividing by its length would give a
        // meaningless plane.
        if (length < 1e-12f) {
            continue;
        }
        const glm::vec3 unit = n / length;
        bool above = false;
        bool below = false;
        for (size_t u = source.firstTriangle; u < source.firstTriangle + source.triangleCount; ++u) {
            for (int c = 0; c < 3; ++c) {
                const float d = glm::dot(world.Corner(u, c) - a, unit);
                above |= d > tolerance;
                below |= d < -tolerance;
            }
        }
        if (above && below) {
            return false;
        }
    }
    return true;
}

// Joins all geometry into one vertex list and one triangle list. The areas and source indices run
// parallel to the triangles, so a triangle must be added to all three lists or to none. Too steep
// a triangle is kept with a null area: it cannot be stood on but still blocks the way.
WorldGeometry ToWorld(const NavBuildInput& input) {
    WorldGeometry world;
    const float walkableCos = std::cos(glm::radians(input.settings.agentSlope));
    for (const NavBuildGeometry& geometry : input.geometry) {
        // Indices count from the geometry's own first vertex, so they are shifted by the number of
        // vertices already stored.
        const int base = static_cast<int>(world.vertices.size() / 3);
        WorldGeometry::Source source;
        source.firstTriangle = world.triangles.size() / 3;
        source.min = glm::vec3(std::numeric_limits<float>::max());
        source.max = glm::vec3(std::numeric_limits<float>::lowest());
        for (const glm::vec3& local : geometry.vertices) {
            const glm::vec3 p = glm::vec3(geometry.transform * glm::vec4(local, 1.0f));
            world.vertices.insert(world.vertices.end(), {p.x, p.y, p.z});
            source.min = glm::min(source.min, p);
            source.max = glm::max(source.max, p);
        }
        const unsigned char area = RecastArea(geometry.area);
        const int vertexCount = static_cast<int>(geometry.vertices.size());
        // The bound i + 2 leaves out an incomplete triple at the end of the index list.
        for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            const int a = geometry.indices[i];
            const int b = geometry.indices[i + 1];
            const int c = geometry.indices[i + 2];
            // A triangle with an index out of range is dropped before it touches a list, which
            // keeps the parallel lists in step.
            if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
                continue;
            }
            world.triangles.insert(world.triangles.end(), {base + a, base + b, base + c});
            const glm::vec3 pa = world.Vertex(base + a);
            const glm::vec3 n = glm::cross(world.Vertex(base + b) - pa, world.Vertex(base + c) - pa);
            const float length = glm::length(n);
            // Faces are walkable from the side whose normal points up, whichever way they wind.
            const bool walkable = length > 0.0f && std::abs(n.y) / length > walkableCos;
            world.areas.push_back(walkable ? area : RC_NULL_AREA);
            world.sourceOfTriangle.push_back(static_cast<int>(world.sources.size()));
        }
        // Counted from what was stored, not from the index list, because triangles may have been
        // dropped above.
        source.triangleCount = world.triangles.size() / 3 - source.firstTriangle;
        world.sources.push_back(source);
    }
    for (WorldGeometry::Source& source : world.sources) {
        source.convex = IsConvex(world, source);
    }
    return world;
}

// The tiles start at the low corner of the bounds and run along x and z. `tileWorld` is the edge
// of a tile in world units.
struct TileGrid {
    glm::vec3 origin{0.0f};
    float tileWorld = 0.0f;
    int countX = 0;
    int countZ = 0;
};

TileGrid MakeGrid(const NavBuildInput& input) {
    TileGrid grid;
    grid.origin = input.bounds.Min();
    grid.tileWorld = static_cast<float>(input.settings.EffectiveTileSize()) * input.settings.voxelSize;
    const glm::vec3 size = input.bounds.Size();
    // Rounds up so the tiles cover the whole box. The small subtraction stops a rounding error
    // from adding an empty tile: a ratio of 2.5 gives 3 tiles, while 2.00001 still gives 2. A box
    // without width still gets one tile.
    grid.countX = std::max(1, static_cast<int>(std::ceil(size.x / grid.tileWorld - 1e-4f)));
    grid.countZ = std::max(1, static_cast<int>(std::ceil(size.z / grid.tileWorld - 1e-4f)));
    return grid;
}

// The triangles that touch each tile's box grown by `border` on x and z.
std::vector<std::vector<int>> BinTriangles(const WorldGeometry& world, const TileGrid& grid,
                                           const Bounds& bounds, float border) {
    // The bins are stored row by row, x within z, and Build must use the same formula to find a
    // tile's bin.
    std::vector<std::vector<int>> bins(static_cast<size_t>(grid.countX) * static_cast<size_t>(grid.countZ));
    const glm::vec3 low = bounds.Min();
    const glm::vec3 high = bounds.Max();
    const size_t count = world.triangles.size() / 3;
    for (size_t t = 0; t < count; ++t) {
        const glm::vec3 a = world.Corner(t, 0);
        const glm::vec3 b = world.Corner(t, 1);
        const glm::vec3 c = world.Corner(t, 2);
        const glm::vec3 tmin = glm::min(a, glm::min(b, c));
        const glm::vec3 tmax = glm::max(a, glm::max(b, c));
        // There is no border on y, because the heightfield is padded only sideways.
        if (tmax.y < low.y || tmin.y > high.y || tmax.x < low.x - border || tmin.x > high.x + border ||
            tmax.z < low.z - border || tmin.z > high.z + border) {
            continue;
        }
        // A triangle goes into more than one bin when it lies near a tile edge. With tiles of 3.2
        // from origin 0 and a border of 0.5, one spanning x 3.0 to 3.1 gives floor(2.5 / 3.2) = 0
        // and floor(3.6 / 3.2) = 1, so both tiles see it. The clamp puts triangles that reach past
        // the box into the outermost tiles.
        const int x0 =
            std::clamp(static_cast<int>(std::floor((tmin.x - border - grid.origin.x) / grid.tileWorld)), 0,
                       grid.countX - 1);
        const int x1 =
            std::clamp(static_cast<int>(std::floor((tmax.x + border - grid.origin.x) / grid.tileWorld)), 0,
                       grid.countX - 1);
        const int z0 =
            std::clamp(static_cast<int>(std::floor((tmin.z - border - grid.origin.z) / grid.tileWorld)), 0,
                       grid.countZ - 1);
        const int z1 =
            std::clamp(static_cast<int>(std::floor((tmax.z + border - grid.origin.z) / grid.tileWorld)), 0,
                       grid.countZ - 1);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                bins[static_cast<size_t>(z) * static_cast<size_t>(grid.countX) + static_cast<size_t>(x)]
                    .push_back(static_cast<int>(t));
            }
        }
    }
    return bins;
}

// Recast's working objects of one tile, freed together.
struct TileScratch {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    TileScratch() = default;
    // The struct owns raw pointers, and a copy would free them a second time.
    TileScratch(const TileScratch&) = delete;
    TileScratch& operator=(const TileScratch&) = delete;
    ~TileScratch() {
        rcFreeContourSet(contours);
        rcFreeCompactHeightfield(compact);
        rcFreeHeightField(solid);
    }
};

// Fills convex sources solid: one span per column from the shape's bottom to its top, so their
// inside never becomes walkable.
void FillConvexSources(rcContext& context, rcHeightfield& solid, const WorldGeometry& world,
                       const std::vector<int>& triangles, int flagMergeThreshold) {
    std::vector<int> sources;
    for (int t : triangles) {
        const int s = world.sourceOfTriangle[static_cast<size_t>(t)];
        // Triangles of one source follow each other in the list, so a look at the last entry keeps
        // repeats out.
        if (world.sources[static_cast<size_t>(s)].convex && (sources.empty() || sources.back() != s)) {
            sources.push_back(s);
        }
    }
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    const float cs = solid.cs;
    const float ch = solid.ch;
    for (int s : sources) {
        const WorldGeometry::Source& source = world.sources[static_cast<size_t>(s)];
        // The source's box is cut to the tile's heightfield, border included, so a large shape is
        // filled tile by tile.
        const int x0 = std::max(0, static_cast<int>(std::floor((source.min.x - solid.bmin[0]) / cs)));
        const int x1 =
            std::min(solid.width - 1, static_cast<int>(std::floor((source.max.x - solid.bmin[0]) / cs)));
        const int z0 = std::max(0, static_cast<int>(std::floor((source.min.z - solid.bmin[2]) / cs)));
        const int z1 =
            std::min(solid.height - 1, static_cast<int>(std::floor((source.max.z - solid.bmin[2]) / cs)));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                // The shape is sampled at the centre of each column.
                const float px = solid.bmin[0] + (static_cast<float>(x) + 0.5f) * cs;
                const float pz = solid.bmin[2] + (static_cast<float>(z) + 0.5f) * cs;
                float low = std::numeric_limits<float>::max();
                float high = std::numeric_limits<float>::lowest();
                unsigned char topArea = RC_NULL_AREA;
                // This goes through all triangles of the source and not just the tile's own.
                // BinTriangles drops those wholly above or below the bounds, and one of them may
                // be the shape's top or bottom.
                for (size_t t = source.firstTriangle; t < source.firstTriangle + source.triangleCount; ++t) {
                    const glm::vec3 a = world.Corner(t, 0);
                    const glm::vec3 b = world.Corner(t, 1);
                    const glm::vec3 c = world.Corner(t, 2);
                    const float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
                    // Seen from above, a vertical triangle is a line and gives no height. Skipping
                    // it loses nothing, as a closed shape's top and bottom set the span.
                    if (std::abs(det) < 1e-12f) {
                        continue;
                    }
                    // Barycentric weights of the column centre in the triangle seen from above.
                    // With a = (1, 0), b = (0, 1) and c = (0, 0) in x and z, the point (0.25,
                    // 0.25) gives u = 0.25 and v = 0.25, leaving 0.5 for c. Heights of 2, 4 and 0
                    // then give y = 0.5 + 1 + 0 = 1.5. A negative weight means the centre is
                    // outside.
                    const float u = ((b.z - c.z) * (px - c.x) + (c.x - b.x) * (pz - c.z)) / det;
                    const float v = ((c.z - a.z) * (px - c.x) + (a.x - c.x) * (pz - c.z)) / det;
                    if (u < 0.0f || v < 0.0f || u + v > 1.0f) {
                        continue;
                    }
                    const float y = u * a.y + v * b.y + (1.0f - u - v) * c.y;
                    low = std::min(low, y);
                    // The area comes from the highest face over the column. At equal heights the
                    // later triangle wins.
                    if (y >= high) {
                        high = y;
                        topArea = world.areas[t];
                    }
                }
                // Still in the starting state, so no face covers this column's centre.
                if (low > high) {
                    continue;
                }
                const float base = solid.bmin[1];
                // Rounded outwards so the span covers every cell the shape reaches into: with
                // cells of 0.1 from base 0, a shape from 0.25 to 0.45 fills cells 2 up to 5.
                const int smin = static_cast<int>(std::floor((low - base) / ch));
                const int smax = static_cast<int>(std::ceil((high - base) / ch));
                if (smax < 0 || smin > RC_SPAN_MAX_HEIGHT) {
                    continue;
                }
                // A span must be at least one cell high. A flat sheet exactly at cell 4 has smin
                // and smax both 4 and becomes the span from 4 to 5. A shape that sticks out of the
                // bounds is cut at the span limits.
                const int clampedMin = std::clamp(smin, 0, RC_SPAN_MAX_HEIGHT - 1);
                const int clampedMax =
                    std::clamp(std::max(smax, clampedMin + 1), clampedMin + 1, RC_SPAN_MAX_HEIGHT);
                // Recast merges this with the spans already in the column. Where the tops differ
                // by no more than the threshold, the higher area id is kept.
                rcAddSpan(&context, solid, x, z, static_cast<unsigned short>(clampedMin),
                          static_cast<unsigned short>(clampedMax), topArea, flagMergeThreshold);
            }
        }
    }
}

// The faces of the build box a tile's edges lie on, in the tile's cells (contour coordinates): x
// from 0 to `cellsX` and z from 0 to `cellsZ`, the world position of cell 0 being `origin`.
struct TileFaces {
    // A tile can lie on opposite faces at once, as the single tile of a small build does.
    bool lowX = false;
    bool highX = false;
    bool lowZ = false;
    bool highZ = false;
    int cellsX = 0;
    int cellsZ = 0;
    glm::vec2 origin{0.0f};
    float cellSize = 1.0f;
};

// Adds a vertex to every contour edge that runs along a face of the build box at each multiple of
// kFaceVertexStep that falls strictly inside the edge. The vertices keep the edge's neighbour, so
// polygon building treats them as ordinary outline vertices and keeps them.
void SplitFaceEdges(rcContourSet& contours, const TileFaces& faces) {
    // True when both ends of the edge share a coordinate that is a face of the box. Edges between
    // tiles of the same build do not qualify and stay as they are.
    const auto onFace = [&faces](const int* a, const int* b, int axis) {
        if (a[axis] != b[axis]) {
            return false;
        }
        if (axis == 0) {
            return (faces.lowX && a[0] == 0) || (faces.highX && a[0] == faces.cellsX);
        }
        return (faces.lowZ && a[2] == 0) || (faces.highZ && a[2] == faces.cellsZ);
    };
    for (int c = 0; c < contours.nconts; ++c) {
        rcContour& contour = contours.conts[c];
        std::vector<int> split;
        split.reserve(static_cast<size_t>(contour.nverts) * 4);
        for (int i = 0; i < contour.nverts; ++i) {
            // A contour vertex is four ints: x, y, z, and the region with its flags. The remainder
            // joins the last vertex back to the first.
            const int* a = &contour.verts[i * 4];
            const int* b = &contour.verts[((i + 1) % contour.nverts) * 4];
            split.insert(split.end(), a, a + 4);
            // An edge along x = const runs along z (axis 2), and the other way round.
            const int along = onFace(a, b, 0) ? 2 : onFace(a, b, 2) ? 0 : -1;
            if (along < 0 || a[along] == b[along]) {
                continue;
            }
            // `origin` is a two-part vector, so its y holds the world z.
            const float origin = along == 0 ? faces.origin.x : faces.origin.y;
            const int from = a[along];
            const int to = b[along];
            const int step = from < to ? 1 : -1;
            const float low = origin + static_cast<float>(std::min(from, to)) * faces.cellSize;
            const float high = origin + static_cast<float>(std::max(from, to)) * faces.cellSize;
            std::vector<int> cells;
            // Steps through the multiples in world space and turns each into a cell. With origin
            // -4 and cells of 0.25, an edge from cell 1 to 5 runs from -3.75 to -2.75. The
            // multiples -3.5 and -3 lie on it and become cells 2 and 4.
            for (float k = std::ceil(low / kFaceVertexStep); k * kFaceVertexStep <= high; k += 1.0f) {
                const int cell =
                    static_cast<int>(std::lround((k * kFaceVertexStep - origin) / faces.cellSize));
                // Multiplying by the direction lets one test serve edges running either way. The
                // ends are left out because they already are vertices. When cells are larger than
                // the step, two multiples can round to one cell, which is added once.
                if ((cell - from) * step > 0 && (to - cell) * step > 0 &&
                    (cells.empty() || cells.back() != cell)) {
                    cells.push_back(cell);
                }
            }
            // The cells were found in rising order, but they must follow the outline's own
            // direction, or the contour would fold back on itself.
            if (step < 0) {
                std::reverse(cells.begin(), cells.end());
            }
            for (int cell : cells) {
                // The mask leaves out RC_BORDER_VERTEX, since rcBuildPolyMesh removes vertices
                // that carry it.
                int vertex[4] = {a[0], 0, a[2], a[3] & (RC_CONTOUR_REG_MASK | RC_AREA_BORDER)};
                vertex[along] = cell;
                // The height follows the edge in a straight line: from cell 1 at height 4 to cell
                // 5 at height 8, the vertex at cell 2 has t = 0.25 and height 5.
                const float t = static_cast<float>(cell - from) / static_cast<float>(to - from);
                vertex[1] = static_cast<int>(
                    std::lround(static_cast<float>(a[1]) + t * static_cast<float>(b[1] - a[1])));
                split.insert(split.end(), vertex, vertex + 4);
            }
        }
        if (static_cast<int>(split.size() / 4) == contour.nverts) {
            continue;
        }
        // The array replaces one that Recast owns and will release with rcFree, so it must come
        // from rcAlloc. If that fails, the contour keeps its old outline, which is still valid but
        // lacks the extra vertices.
        int* verts = static_cast<int*>(rcAlloc(sizeof(int) * split.size(), RC_ALLOC_PERM));
        if (!verts) {
            continue;
        }
        std::copy(split.begin(), split.end(), verts);
        rcFree(contour.verts);
        contour.verts = verts;
        contour.nverts = static_cast<int>(split.size() / 4);
    }
}

// A plain holder without a destructor. Copies share the buffer, so exactly one owner must either
// pass it to dtFree or give it to the mesh.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
    int vertices = 0;
};

// Polygons from a tile's contours, stored as Detour tile data; no polygons give no data and no error.
bool StoreTile(rcContext& context, const rcConfig& config, const NavAgentSettings& s, rcContourSet& contours,
               rcCompactHeightfield& compact, int tileX, int tileZ, TileData& out, std::string& error) {
    struct Polygons {
        rcPolyMesh* polys = rcAllocPolyMesh();
        rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
        Polygons() = default;
        Polygons(const Polygons&) = delete;
        Polygons& operator=(const Polygons&) = delete;
        ~Polygons() {
            rcFreePolyMeshDetail(detail);
            rcFreePolyMesh(polys);
        }
    } scratch;
    // The contours are cut into convex polygons first. The detail mesh then samples heights from
    // the compact heightfield, so that must still be alive here.
    if (!rcBuildPolyMesh(&context, contours, config.maxVertsPerPoly, *scratch.polys) ||
        !rcBuildPolyMeshDetail(&context, *scratch.polys, compact, config.detailSampleDist,
                               config.detailSampleMaxError, *scratch.detail)) {
        error = "polygon building failed";
        return false;
    }
    rcPolyMesh& mesh = *scratch.polys;
    if (mesh.npolys == 0) {
        return true;
    }
    // Detour refuses such a tile by itself, but checking first gives an error that names the tile
    // and what to change.
    if (mesh.nverts >= 0xffff) {
        error = "tile (" + std::to_string(tileX) + ", " + std::to_string(tileZ) + ") has " +
                std::to_string(mesh.nverts) +
                " vertices, more than a tile holds (65535); use a smaller tile size";
        return false;
    }
    // Takes back the shift of RecastArea: our area 0 was rasterised as 1 and becomes 0 again. The
    // flag has to be nonzero, because Detour's standard query filter passes only polygons that
    // share a flag bit with it.
    for (int i = 0; i < mesh.npolys; ++i) {
        mesh.areas[i] = mesh.areas[i] == RC_NULL_AREA ? static_cast<unsigned char>(kNavNotWalkableArea)
                                                      : static_cast<unsigned char>(mesh.areas[i] - 1);
        mesh.flags[i] = 1;
    }
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = scratch.detail->meshes;
    params.detailVerts = scratch.detail->verts;
    params.detailVertsCount = scratch.detail->nverts;
    params.detailTris = scratch.detail->tris;
    params.detailTriCount = scratch.detail->ntris;
    // Detour expects these three in world units, unlike the voxel counts in the Recast config.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tileX;
    // Detour calls the second grid axis y, which is z in the world.
    params.tileY = tileZ;
    params.tileLayer = 0;
    // This box no longer has the border, since rcBuildContours takes it off, so the stored tiles
    // meet edge to edge.
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    // The buffer comes from Detour's allocator, which is why it is released with dtFree.
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        error = "Detour could not store tile (" + std::to_string(tileX) + ", " + std::to_string(tileZ) + ")";
        return false;
    }
    out.polygons = mesh.npolys;
    out.vertices = mesh.nverts;
    return true;
}

// Builds one tile; an empty tile gives no data and no error.
bool BuildTile(rcContext& context, const NavBuildInput& input, const WorldGeometry& world,
               const TileGrid& grid, int tileX, int tileZ, const std::vector<int>& triangles, TileData& out,
               TileData* cell, std::string& error) {
    const NavAgentSettings& s = input.settings;
    rcConfig config{};
    config.cs = s.voxelSize;
    // Cells are half as high as they are wide, so heights are measured more finely than positions.
    config.ch = s.voxelSize * 0.5f;
    config.walkableSlopeAngle = s.agentSlope;
    // Rounding goes against the agent, so the mesh promises no more than it can do. With a voxel
    // of 0.2, and so a cell height of 0.1, a height of 1.05 needs 11 cells, a climb of 0.25 allows
    // 2, and a radius of 0.5 takes 3.
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / config.ch)));
    config.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentClimb / config.ch)));
    config.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / config.cs)));
    // World lengths and areas become cell counts here. With a voxel of 0.25, the edge limit of 12
    // units is 48 cells, and a minimum region of 2 square units is 32 cells.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = static_cast<int>(s.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = std::max(config.minRegionArea, 400);
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    config.tileSize = s.EffectiveTileSize();
    // The margin lets erosion and regions see past the tile's edge, so neighbouring tiles agree
    // there. Build works out the same width for BinTriangles; if only one of them changes, the
    // margin may lack triangles.
    config.borderSize = config.walkableRadius + 3;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;

    // The last tile on each axis stops at the build box, so the mesh ends on the box's faces.
    const float tileMinX = grid.origin.x + static_cast<float>(tileX) * grid.tileWorld;
    const float tileMinZ = grid.origin.z + static_cast<float>(tileZ) * grid.tileWorld;
    // With a voxel of 0.25 and 32 cells, a tile is 8 wide. A box 20 wide then has two full tiles
    // and a last one of 4 units, or 16 cells. The small subtraction keeps a rounding error from
    // adding a cell.
    const auto cellsUpTo = [&config, &grid](float from, float to) {
        const float width = std::min(grid.tileWorld, to - from);
        return std::clamp(static_cast<int>(std::ceil(width / config.cs - 1e-3f)), 1, config.tileSize);
    };
    const int cellsX = cellsUpTo(tileMinX, input.bounds.Max().x);
    const int cellsZ = cellsUpTo(tileMinZ, input.bounds.Max().z);
    config.width = cellsX + config.borderSize * 2;
    config.height = cellsZ + config.borderSize * 2;
    const float pad = static_cast<float>(config.borderSize) * config.cs;
    config.bmin[0] = tileMinX - pad;
    config.bmin[1] = input.bounds.Min().y;
    config.bmin[2] = tileMinZ - pad;
    // The upper corner is worked out from the cell count, so the field is a whole number of cells
    // wide even if the box is not.
    config.bmax[0] = config.bmin[0] + static_cast<float>(config.width) * config.cs;
    config.bmax[1] = input.bounds.Max().y;
    config.bmax[2] = config.bmin[2] + static_cast<float>(config.height) * config.cs;

    TileScratch scratch;
    if (!rcCreateHeightfield(&context, *scratch.solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch)) {
        error = "out of memory for a heightfield";
        return false;
    }
    std::vector<int> tileTriangles;
    std::vector<unsigned char> tileAreas;
    tileTriangles.reserve(triangles.size() * 3);
    tileAreas.reserve(triangles.size());
    // Recast wants the tile's triangles as one index list of their own. The vertices are shared,
    // so the world indices stay valid.
    for (int t : triangles) {
        const size_t i = static_cast<size_t>(t) * 3;
        tileTriangles.insert(tileTriangles.end(),
                             {world.triangles[i], world.triangles[i + 1], world.triangles[i + 2]});
        tileAreas.push_back(world.areas[static_cast<size_t>(t)]);
    }
    if (!rcRasterizeTriangles(&context, world.vertices.data(), static_cast<int>(world.vertices.size() / 3),
                              tileTriangles.data(), tileAreas.data(), static_cast<int>(tileAreas.size()),
                              *scratch.solid, config.walkableClimb)) {
        error = "rasterisation failed";
        return false;
    }
    // The solid shapes must be in place before the filters run, because the filters judge a span
    // by what lies above it and beside it.
    FillConvexSources(context, *scratch.solid, world, triangles, config.walkableClimb);
    // This filter can make spans walkable again, so it comes before the ledge filter, whose result
    // it would otherwise undo.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *scratch.solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *scratch.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *scratch.solid);
    // Each step reads what the one before left in the compact field, so the order is fixed: the
    // distance field feeds the regions, and the regions feed the contours. Eroding by the radius
    // first lets the agent be treated as a point on the finished mesh.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *scratch.solid,
                                   *scratch.compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *scratch.compact) ||
        !rcBuildDistanceField(&context, *scratch.compact) ||
        !rcBuildRegions(&context, *scratch.compact, config.borderSize, config.minRegionArea,
                        config.mergeRegionArea) ||
        !rcBuildContours(&context, *scratch.compact, config.maxSimplificationError, config.maxEdgeLen,
                         *scratch.contours)) {
        error = "region or contour building failed";
        return false;
    }
    // Nothing walkable is left in this tile. `out` keeps its null data, and Build then passes over
    // the tile.
    if (scratch.contours->nconts == 0) {
        return true;
    }
    // A build of one tile may become a cell of a grid of pieces: that tile is kept as well, its
    // faces as Recast made them.
    if (cell &&
        !StoreTile(context, config, s, *scratch.contours, *scratch.compact, tileX, tileZ, *cell, error)) {
        return false;
    }
    TileFaces faces;
    faces.lowX = tileX == 0;
    faces.highX = tileX == grid.countX - 1;
    faces.lowZ = tileZ == 0;
    faces.highZ = tileZ == grid.countZ - 1;
    faces.cellsX = cellsX;
    faces.cellsZ = cellsZ;
    faces.origin = {tileMinX, tileMinZ};
    faces.cellSize = config.cs;
    SplitFaceEdges(*scratch.contours, faces);
    if (!StoreTile(context, config, s, *scratch.contours, *scratch.compact, tileX, tileZ, out, error)) {
        // On failure the caller frees only the tiles it has already collected, so the buffer made
        // for `cell` has to be released here.
        if (cell) {
            dtFree(cell->data);
            cell->data = nullptr;
        }
        return false;
    }
    return true;
}

// For buffers the mesh has not taken over. Entries are set to null, so a second call does no harm.
void FreeTiles(std::vector<TileData>& tiles) {
    for (TileData& tile : tiles) {
        dtFree(tile.data);
        tile.data = nullptr;
    }
}

}  // namespace

// Returns an empty string when a build may go ahead, otherwise the reason it may not. Later code
// divides by the voxel size and turns sizes into ints, and relies on these limits to do so.
std::string NavMeshBuilder::CheckInputs(const NavAgentSettings& settings, const Bounds& bounds) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(settings.voxelSize > 0.0f) || !std::isfinite(settings.voxelSize)) {
        return "the voxel size must be positive";
    }
    if (settings.EffectiveTileSize() < 16) {
        return "the tile size must be at least 16 voxels";
    }
    if (!(settings.agentRadius >= 0.0f) || !(settings.agentHeight > 0.0f) || !(settings.agentClimb >= 0.0f)) {
        return "the agent's radius, height and climb must not be negative";
    }
    const glm::vec3 size = bounds.Size();
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z) ||
        !std::isfinite(bounds.center.x) || !std::isfinite(bounds.center.y) ||
        !std::isfinite(bounds.center.z) || size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        return "the bounds are not a finite box";
    }
    // Worked out in doubles, since the product for a huge box would not fit an int. Bounds of 100
    // by 100 with a voxel of 0.25 need 400 * 400 = 160000 columns.
    const double columnsX = std::ceil(static_cast<double>(size.x) / settings.voxelSize);
    const double columnsZ = std::ceil(static_cast<double>(size.z) / settings.voxelSize);
    if (columnsX * columnsZ > static_cast<double>(kMaxColumns)) {
        return "the bounds need " + std::to_string(static_cast<int64_t>(columnsX * columnsZ)) +
               " voxel columns, more than the budget of " + std::to_string(kMaxColumns);
    }
    // Layers are half a voxel high, as in BuildTile: a height of 10 with a voxel of 0.25 makes 80.
    // Recast cannot store span heights above its limit.
    const double layers = std::ceil(static_cast<double>(size.y) / (settings.voxelSize * 0.5));
    if (layers > RC_SPAN_MAX_HEIGHT) {
        return "the bounds are too tall for the voxel size";
    }
    return "";
}

// Pulls vertices and indices out of the meshes and terrains, so that Build works from its input
// alone and does not touch those objects. Vertices stay in local space with their transform beside
// them. A source of another shape, or one whose object is null, is left out without an error.
NavBuildInput NavMeshBuilder::PrepareInput(const NavAgentSettings& settings,
                                           const std::vector<NavBuildSource>& sources, const Bounds& bounds) {
    NavBuildInput input;
    input.settings = settings;
    input.bounds = bounds;
    for (const NavBuildSource& source : sources) {
        NavBuildGeometry geometry;
        geometry.transform = source.transform;
        geometry.area = source.area;
        if (source.shape == NavSourceShape::Mesh && source.sourceMesh) {
            geometry.vertices = source.sourceMesh->Vertices();
            geometry.indices = source.sourceMesh->Triangles();
        } else if (source.shape == NavSourceShape::Terrain && source.sourceTerrain) {
            source.sourceTerrain->Triangulate(geometry.vertices, geometry.indices);
        } else {
            continue;
        }
        input.geometry.push_back(std::move(geometry));
    }
    return input;
}

// Ends in one of three ways: content is set on success, `error` is filled on failure, or
// `cancelled` is set. Tiles are built first and the mesh afterwards, because the mesh must be told
// its tile and polygon limits when it is made.
NavBuildOutcome NavMeshBuilder::Build(const NavBuildInput& input, const CancelToken* token) {
    NavBuildOutcome outcome;
    if (std::string problem = CheckInputs(input.settings, input.bounds); !problem.empty()) {
        outcome.error = problem;
        return outcome;
    }
    auto content = std::make_shared<NavMeshContent>(input.settings, input.bounds);
    const WorldGeometry world = ToWorld(input);
    const TileGrid grid = MakeGrid(input);
    const int radiusVoxels =
        static_cast<int>(std::ceil(input.settings.agentRadius / input.settings.voxelSize));
    // The same margin as borderSize in BuildTile, in world units: a radius of 3 voxels at 0.25
    // gives 6 * 0.25 = 1.5.
    const float border = static_cast<float>(radiusVoxels + 3) * input.settings.voxelSize;
    const std::vector<std::vector<int>> bins = BinTriangles(world, grid, input.bounds, border);

    rcContext context(false);
    std::vector<TileData> tiles;
    int maxPolygons = 1;
    for (int z = 0; z < grid.countZ; ++z) {
        for (int x = 0; x < grid.countX; ++x) {
            const auto& triangles =
                bins[static_cast<size_t>(z) * static_cast<size_t>(grid.countX) + static_cast<size_t>(x)];
            if (triangles.empty()) {
                continue;
            }
            // Checked before each tile that has triangles, so a cancelled build stops after at
            // most the tile in progress. A null token means the build cannot be cancelled.
            if (token && token->IsCancelled()) {
                FreeTiles(tiles);
                outcome.cancelled = true;
                return outcome;
            }
            TileData tile;
            TileData cell;
            const bool oneTile = grid.countX == 1 && grid.countZ == 1;
            if (!BuildTile(context, input, world, grid, x, z, triangles, tile, oneTile ? &cell : nullptr,
                           outcome.error)) {
                FreeTiles(tiles);
                return outcome;
            }
            // The bytes are copied into the content, so Detour's buffer can be released at once.
            if (cell.data) {
                content->m_CellTile.assign(cell.data, cell.data + cell.size);
                dtFree(cell.data);
            }
            if (tile.data) {
                maxPolygons = std::max(maxPolygons, tile.polygons);
                content->m_PolygonCount += tile.polygons;
                content->m_VertexCount += tile.vertices;
                tiles.push_back(tile);
            }
        }
    }
    // Geometry with nowhere to walk is not an error: the content is returned without a mesh being
    // made for it.
    if (tiles.empty()) {
        outcome.content = std::move(content);
        return outcome;
    }
    // Tile and polygon numbers share one id, so their bits are added up. For example, 20 tiles
    // need 5 bits and 300 polygons need 9, and 14 is within the 22 available.
    const int tileBits = BitsFor(static_cast<int>(tiles.size()));
    const int polyBits = BitsFor(maxPolygons);
    if (tileBits + polyBits > kRefBitsForTilesAndPolys) {
        FreeTiles(tiles);
        outcome.error = "the build has " + std::to_string(tiles.size()) + " tiles of up to " +
                        std::to_string(maxPolygons) + " polygons, more than one mesh can address";
        return outcome;
    }
    dtNavMeshParams params{};
    // Reads three floats starting at x, relying on the members of glm::vec3 lying next to each
    // other.
    rcVcopy(params.orig, &grid.origin.x);
    params.tileWidth = grid.tileWorld;
    params.tileHeight = grid.tileWorld;
    // The limits are rounded up to the powers of two that the id bits can count: 20 tiles give
    // room for 32.
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    dtNavMesh* mesh = dtAllocNavMesh();
    content->m_Mesh = mesh;
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        FreeTiles(tiles);
        outcome.error = "Detour could not make the mesh";
        return outcome;
    }
    for (TileData& tile : tiles) {
        // With DT_TILE_FREE_DATA the mesh owns the buffer once the tile is added. A refused buffer
        // remains ours and is freed here. Either way the pointer is cleared, as it is no longer
        // ours to use.
        if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.data);
        } else {
            ++content->m_TileCount;
        }
        tile.data = nullptr;
    }
    content->m_Query = dtAllocNavMeshQuery();
    if (!content->m_Query || dtStatusFailed(content->m_Query->init(mesh, kQueryNodes))) {
        outcome.error = "Detour could not make a query";
        return outcome;
    }
    outcome.content = std::move(content);
    return outcome;
}

}  // namespace platform
