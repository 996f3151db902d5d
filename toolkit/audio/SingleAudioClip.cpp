/*
 * Answers the category through CachedCategoryKey, handing it the member string and the owning
 * entity.
 */
#include "toolkit/audio/SingleAudioClip.h"

#include <algorithm>
#include <limits>

#include "toolkit/audio/AudioClipCategory.h"

namespace Kettleforge::Audio {

std::string SingleAudioClip::GetCategory() {
    return CachedCategoryKey(category, entity());
}

}  // namespace Kettleforge::Audio
