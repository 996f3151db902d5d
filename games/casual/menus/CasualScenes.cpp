/*
 * Loads a scene by name; a failed load is only logged, so callers learn nothing of it.
 */
#include "games/casual/menus/CasualScenes.h"

#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void CasualScenes::Load(const char* scene) {
    if (!platform::SceneManager::Current().LoadScene(scene)) {
        platform::Log::Error(std::string("Cannot open the scene ") + scene);
    }
}

}  // namespace tessel
