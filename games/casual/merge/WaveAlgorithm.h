#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace Varnesse {

// Breadth-first searches over a board held column by column (grid[x][y]). The neighbour function
// decides the order in which cells are tried, and so every tie between equally near cells.
class WaveAlgorithm {
public:
    using Neighbours = std::function<std::vector<glm::ivec2>(glm::ivec2)>;

    struct PathNode {
        glm::ivec2 coords{0};
        std::shared_ptr<PathNode> previous;
    };

    // The start cell, then every cell reachable from it over cells whose content passes the test, in
    // breadth-first order. The start cell itself is not tested.
    template <typename T>
    static std::vector<glm::ivec2> GetArea(const std::vector<std::vector<T>>& grid, glm::ivec2 start,
                                           const Neighbours& neighbours,
                                           const std::function<bool(const T&)>& test);

    // A shortest path from start to end, both included, over cells whose content passes the test (the
    // start cell is not tested); empty when there is none.
    template <typename T>
    static std::vector<glm::ivec2> GetPath(const std::vector<std::vector<T>>& grid, glm::ivec2 start,
                                           glm::ivec2 end, const Neighbours& neighbours,
                                           const std::function<bool(const T&)>& test);

private:
    static bool Contains(const std::vector<glm::ivec2>& cells, glm::ivec2 cell);
    template <typename T>
    static const T& At(const std::vector<std::vector<T>>& grid, glm::ivec2 cell) {
        return grid[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)];
    }
};

inline bool WaveAlgorithm::Contains(const std::vector<glm::ivec2>& cells, glm::ivec2 cell) {
    for (glm::ivec2 listed : cells) {
        if (listed == cell) {
            return true;
        }
    }
    return false;
}

template <typename T>
std::vector<glm::ivec2> WaveAlgorithm::GetArea(const std::vector<std::vector<T>>& grid, glm::ivec2 start,
                                               const Neighbours& neighbours,
                                               const std::function<bool(const T&)>& test) {
    std::vector<glm::ivec2> area{start};
    std::deque<glm::ivec2> queue{start};
    while (!queue.empty()) {
        const glm::ivec2 cell = queue.front();
        queue.pop_front();
        for (glm::ivec2 next : neighbours(cell)) {
            if (!Contains(area, next) && test(At(grid, next))) {
                area.push_back(next);
                queue.push_back(next);
            }
        }
    }
    return area;
}

template <typename T>
std::vector<glm::ivec2> WaveAlgorithm::GetPath(const std::vector<std::vector<T>>& grid, glm::ivec2 start,
                                               glm::ivec2 end, const Neighbours& neighbours,
                                               const std::function<bool(const T&)>& test) {
    std::vector<glm::ivec2> visited{start};
    std::deque<std::shared_ptr<PathNode>> queue{std::make_shared<PathNode>(PathNode{start, nullptr})};
    while (!queue.empty()) {
        std::shared_ptr<PathNode> node = queue.front();
        queue.pop_front();
        if (node->coords == end) {
            std::vector<glm::ivec2> path;
            for (const PathNode* step = node.get(); step; step = step->previous.get()) {
                path.insert(path.begin(), step->coords);
            }
            return path;
        }
        for (glm::ivec2 next : neighbours(node->coords)) {
            if (!Contains(visited, next) && test(At(grid, next))) {
                visited.push_back(next);
                queue.push_back(std::make_shared<PathNode>(PathNode{next, node}));
            }
        }
    }
    return {};
}

}  // namespace Varnesse
