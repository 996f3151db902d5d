#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Mindloft::MiniGames::MemoryWall {

class Grid;

// Holds a grid, a tile template and a wall size; it does nothing with them.
class ObjectsManager : public platform::Behaviour {
public:
    platform::Ref<Grid> _grid;
    std::string _tilePrefab;
    int32_t _rows = 0;
    int32_t _cols = 0;
    float _spacing = 0.0f;

    void Highlight(int32_t /*count*/) {}
};

}  // namespace Mindloft::MiniGames::MemoryWall
