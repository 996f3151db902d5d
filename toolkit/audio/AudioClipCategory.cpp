/*
 * Indexes the providers found below a category by key when it wakes, and lets a provider find its
 * category by searching upwards. Providers added after that are not indexed.
 */
#include "toolkit/audio/AudioClipCategory.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "toolkit/util/InterfaceQueries.h"

namespace Kettleforge::Audio {

void AudioClipCategory::OrganizeProviders() {
    for (IAudioProvider* provider : GetInterfacesInChildren<IAudioProvider>(entity(), false)) {
        std::string key = provider->GetKey();
        if (sources.contains(key)) {
            platform::Log::Warning(
                "You have two providers with the same key within a category...this will lead to ambiguous "
                "results. Create a pool instead.");
            // The first provider found keeps the key; later ones with the same key can't be
            // reached through this category.
            continue;
        }
        sources.emplace(
            std::move(key),
            Source{platform::Ref<platform::Component>(dynamic_cast<platform::Component*>(provider)),
                   provider});
    }
}

IAudioProvider* AudioClipCategory::GetProvider(const std::string& key) const {
    auto it = sources.find(key);
    // An entry outlives its provider, so a destroyed component has to count as not found.
    if (it == sources.end() || !it->second.component) {
        return nullptr;
    }
    return it->second.provider;
}

std::string CategoryKeyAbove(const platform::Entity* entity) {
    if (auto* category = entity ? entity->GetComponentInParent<AudioClipCategory>() : nullptr) {
        return category->CategoryKey;
    }
    platform::Log::Warning("The clip provider on '" + (entity ? entity->Name() : std::string()) +
                           "' sits under no audio clip category");
    return {};
}

std::string CachedCategoryKey(std::string& cache, const platform::Entity* entity) {
    // An empty result is not remembered, so a failed search is repeated, with its warning, on
    // every call. A found key stays even if the entity moves.
    if (cache.empty()) {
        cache = CategoryKeyAbove(entity);
    }
    return cache;
}

}  // namespace Kettleforge::Audio
