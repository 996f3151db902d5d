#pragma once

#include <string>
#include <unordered_map>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "toolkit/audio/IAudioProvider.h"

namespace Kettleforge::Audio {

// Groups the clip providers on its object and its active descendants by key, with a volume for the
// group and whether its sounds share one cross-fading player.
class AudioClipCategory : public platform::Behaviour {
public:
    std::string CategoryKey;
    float BaseVolume = 1.0f;
    bool IsUseCrossFade = false;

    bool HasKey(const std::string& key) const { return GetProvider(key) != nullptr; }
    // The provider under the key, or null.
    IAudioProvider* GetProvider(const std::string& key) const;
    size_t ProviderCount() const { return sources.size(); }

protected:
    void Awake() override { OrganizeProviders(); }

private:
    struct Source {
        platform::Ref<platform::Component> component;
        IAudioProvider* provider = nullptr;
    };
    void OrganizeProviders();

    std::unordered_map<std::string, Source> sources;
};

// The key of the nearest category on the entity or its ancestors; empty (logged) when there is none.
std::string CategoryKeyAbove(const platform::Entity* entity);
// The cached key, looked up above the entity while the cache is empty.
std::string CachedCategoryKey(std::string& cache, const platform::Entity* entity);

}  // namespace Kettleforge::Audio
