#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class AudioClip;
}

namespace Mindloft::Audio {

// A set of clips searched by asset name before the packaged resources.
struct SFXCollection {
    std::vector<std::shared_ptr<platform::AudioClip>> _clips;

    // The first clip of that name; none when no clip matches.
    std::shared_ptr<platform::AudioClip> GetClip(const std::string& name) const;
};

// The first clip of that name over several collections, searched in order.
std::shared_ptr<platform::AudioClip> FindInCollections(const std::vector<SFXCollection>& collections,
                                                       const std::string& name);

}  // namespace Mindloft::Audio
