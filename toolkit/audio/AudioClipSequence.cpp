/*
 * Steps through the clips with a counter that may run past the end: two clips give indices 0, 1,
 * 1, 1.
 */
#include "toolkit/audio/AudioClipSequence.h"

#include <algorithm>
#include <limits>

#include "toolkit/audio/AudioClipCategory.h"

namespace Kettleforge::Audio {

std::string AudioClipSequence::GetCategory() {
    return CachedCategoryKey(category, entity());
}

AudioClip AudioClipSequence::GetClip() {
    if (Clips.empty()) {
        return nullptr;
    }
    size_t index = std::min(static_cast<size_t>(lastIndex), Clips.size() - 1);
    // Stops counting at the maximum, since signed overflow is undefined.
    if (lastIndex < std::numeric_limits<int32_t>::max()) {
        ++lastIndex;
    }
    return Clips[index];
}

}  // namespace Kettleforge::Audio
