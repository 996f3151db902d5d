#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessel {

// One hat of a rabbit's catalogue: its id (free text) and the template of the hat's object.
struct Hat {
    // The no-hat entry; it usually has no template.
    static inline const std::string NONE_ID = "0";

    std::string Id;
    std::string Prefab;
};

// The hats a rabbit can wear, as the scene lists them, and the same hats by id in ascending byte
// order, which is the order the dress-up arrows step through. The catalogue is expected to hold the
// no-hat entry and no id twice (a second entry with an id is left out, with a warning).
class Wardrobe {
public:
    std::vector<Hat> Hats;

    // The hat with the id; the no-hat entry when the id is absent or not in the catalogue.
    Hat GetHat(const std::optional<std::string>& hatId) const;
    // The id one step from hatId in id order, wrapping at both ends; an unknown id steps from the
    // no-hat entry, an absent one gives the no-hat id.
    std::string CycleHatId(const std::optional<std::string>& hatId, int32_t direction) const;
    std::string NextHatId(const std::optional<std::string>& hatId) const { return CycleHatId(hatId, 1); }
    std::string PreviousHatId(const std::optional<std::string>& hatId) const { return CycleHatId(hatId, -1); }
    const std::map<std::string, Hat>& HatsDictionary() const;

private:
    mutable std::map<std::string, Hat> hats;
    mutable bool hatsBuilt = false;
};

}  // namespace tessel
