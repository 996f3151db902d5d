/*
 * Settles the choice by object name, so the scene's mode objects must be named exactly like the
 * constants.
 */
#include "games/casual/tower/MusicModeChoice.h"

#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace tessel {

void MusicModeChoice::Choose(platform::Entity* me, const std::string& chosen) {
    if (me) {
        platform::KeepAcrossLoads(me);
    }
    for (const char* mode : {kDefault, kJazz, kClassical}) {
        if (mode == chosen) {
            continue;
        }
        // The test against `me` spares the kept object even if its name is not the chosen one.
        if (platform::Entity* other = platform::FindEntity(mode); other && other != me) {
            platform::Destroy(other);
        }
    }
    platform::Log::Info("[Tower] Music: " + chosen);
}

}  // namespace tessel
