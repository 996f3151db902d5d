/*
 * Finds hats by id and steps through them in the order of their ids. Both lookups go through a map
 * built on first use, and an unknown id falls back to the NONE_ID entry.
 */
#include "pet/objects/Wardrobe.h"

#include <iterator>

#include "platform/log/Log.h"

namespace tessel {

const std::map<std::string, Hat>& Wardrobe::HatsDictionary() const {
    if (!hatsBuilt) {
        // The map is built once, so hats added to the list afterwards are not seen.
        hatsBuilt = true;
        for (const Hat& hat : Hats) {
            if (!hats.emplace(hat.Id, hat).second) {
                platform::Log::Warning("Wardrobe lists the hat " + hat.Id + " twice; keeping the first");
            }
        }
    }
    return hats;
}

Hat Wardrobe::GetHat(const std::optional<std::string>& hatId) const {
    const auto& byId = HatsDictionary();
    auto found = hatId ? byId.find(*hatId) : byId.end();
    if (found == byId.end()) {
        found = byId.find(Hat::NONE_ID);
    }
    return found != byId.end() ? found->second : Hat{Hat::NONE_ID, ""};
}

std::string Wardrobe::CycleHatId(const std::optional<std::string>& hatId, int32_t direction) const {
    const auto& byId = HatsDictionary();
    if (!hatId || byId.empty()) {
        return Hat::NONE_ID;
    }
    auto at = byId.find(*hatId);
    if (at == byId.end()) {
        at = byId.find(Hat::NONE_ID);
    }
    const auto count = static_cast<int64_t>(byId.size());
    const int64_t from = at == byId.end() ? 0 : std::distance(byId.begin(), at);
    int64_t to = 0;
    // Forward moves one place whatever the size; backwards uses the full step. With five hats, -3
    // from index 1 gives (-2 % 5 + 5) % 5 = 3.
    if (direction > 0) {
        to = (from + 1) % count;
    } else if (from == 0) {
        to = count - 1;
    } else {
        // A step of more than one backwards wraps too, rather than leaving the catalogue.
        to = ((from + direction) % count + count) % count;
    }
    return std::next(byId.begin(), to)->first;
}

}  // namespace tessel
