/*
 * Draws clips through a bag that copies Clips on first use, so later edits to Clips do not reach
 * it.
 */
#include "toolkit/audio/AudioClipPool.h"

#include <algorithm>
#include <limits>

#include "toolkit/audio/AudioClipCategory.h"

namespace Kettleforge::Audio {

std::string AudioClipPool::GetCategory() {
    return CachedCategoryKey(category, entity());
}

ShuffleBag<AudioClip>& AudioClipPool::ClipBag() {
    if (!clipBag) {
        clipBag.emplace(std::make_shared<std::vector<AudioClip>>(Clips));
    }
    return *clipBag;
}

}  // namespace Kettleforge::Audio
