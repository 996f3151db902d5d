#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

// Membership of the words of an ordered list, kept beside the list: an open-addressed table of the
// words' places in the list with their hashes, so adding a word allocates nothing once the table is
// large enough and a look-up compares the few words whose hash matches. The list stays the owner of
// the words; the table answers only for the list it was filled from.
class WordSet {
public:
    // Adds the word at `place` of the list (its text given); a word already present is kept once.
    void Add(const std::vector<std::string>& list, uint32_t place);
    bool Contains(const std::vector<std::string>& list, std::string_view word) const;
    void Clear();
    size_t Size() const { return m_Count; }
    // Room for this many words without growing.
    void Reserve(size_t words);

private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t place = kEmpty;
    };
    static constexpr uint32_t kEmpty = UINT32_MAX;

    static uint32_t Hash(std::string_view word);
    void Grow(size_t slots);
    void Place(uint32_t hash, uint32_t place);

    std::vector<Slot> m_Slots;
    size_t m_Count = 0;
};

}  // namespace tessel
