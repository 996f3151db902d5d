/*
 * Finds clips by their asset name with a linear search, first within one collection and then
 * across a list of them. Order decides between duplicates: the earliest collection wins, and
 * within it the earliest clip.
 */
#include "training/platform/audio/SFXCollection.h"

#include "platform/audio/AudioClip.h"

namespace Mindloft::Audio {

std::shared_ptr<platform::AudioClip> SFXCollection::GetClip(const std::string& name) const {
    for (const auto& clip : _clips) {
        // Empty entries are skipped, so a collection may have unfilled slots.
        if (clip && clip->Name() == name) {
            return clip;
        }
    }
    return nullptr;
}

// The first hit of `name` over several collections in order.
std::shared_ptr<platform::AudioClip> FindInCollections(const std::vector<SFXCollection>& collections,
                                                       const std::string& name) {
    for (const auto& collection : collections) {
        if (auto clip = collection.GetClip(name)) {
            return clip;
        }
    }
    return nullptr;
}

}  // namespace Mindloft::Audio
