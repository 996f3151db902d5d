#include "braingames/frame/hub/SoundManager.h"

#include <cstdint>

#include "platform/core/Random.h"

namespace varnesse {

void SoundManager::Awake() {
    if (!bgAudio || musicClips.empty()) {
        return;  // no clip to give: the source keeps what it has
    }
    // The draw leaves out the last of several clips; a single clip is always the one taken.
    const auto count = static_cast<int32_t>(musicClips.size());
    const int32_t index = count == 1 ? 0 : platform::Random::Range(0, count - 1);
    bgAudio->clip = musicClips[static_cast<size_t>(index)];
}

}  // namespace varnesse
