#pragma once

namespace tessel {

// Tags of the pet experience's scene objects.
struct MurmelhopTags {
    // Marks where thrown objects appear.
    static constexpr const char* THROWABLE_SPAWN = "throwablespawnpoint";
};

}  // namespace tessel
