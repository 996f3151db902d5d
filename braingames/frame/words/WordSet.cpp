/*
 * Stores places in a list by the hash of the word there, with linear probing over a table whose
 * size is a power of two. Add grows the table before it probes, so there is always an empty slot
 * to end a search. Words are never removed singly, only all at once by Clear, so no gap can cut a
 * probe run short. Grow and Place move stored slots into a larger table.
 */
#include "braingames/frame/words/WordSet.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace tessel {

namespace {

// Kept at most half full, so that a probe ends after a slot or two on average.
constexpr size_t kSlotsPerWord = 2;
// Must be a power of two, since probing masks the hash with the size less one. 64 slots hold 32
// words; the 33rd makes 66 > 64 and doubles the table.
constexpr size_t kFirstSlots = 64;

}  // namespace

// Folds the upper half of the hash into the lower, so that both halves affect the slot.
uint32_t WordSet::Hash(std::string_view word) {
    const size_t full = std::hash<std::string_view>{}(word);
    return static_cast<uint32_t>(full ^ (full >> 32));
}

void WordSet::Add(const std::vector<std::string>& list, uint32_t place) {
    if (place >= list.size()) {
        return;
    }
    if ((m_Count + 1) * kSlotsPerWord > m_Slots.size()) {
        Grow(std::max(kFirstSlots, m_Slots.size() * 2));
    }
    const std::string& word = list[place];
    const uint32_t hash = Hash(word);
    const size_t mask = m_Slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = m_Slots[at];
        if (slot.place == kEmpty) {
            slot = {hash, place};
            ++m_Count;
            return;
        }
        // The hash is compared first, so text is read only on a hash match. The list must still
        // hold the places added earlier.
        if (slot.hash == hash && list[slot.place] == word) {
            return;
        }
    }
}

bool WordSet::Contains(const std::vector<std::string>& list, std::string_view word) const {
    if (m_Slots.empty()) {
        return false;
    }
    const uint32_t hash = Hash(word);
    const size_t mask = m_Slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_Slots[at];
        if (slot.place == kEmpty) {
            return false;
        }
        // A stored place past the end of a shortened list is passed over rather than read.
        if (slot.hash == hash && slot.place < list.size() && list[slot.place] == word) {
            return true;
        }
    }
}

// The slots stay allocated, so refilling to the same size allocates nothing.
void WordSet::Clear() {
    std::fill(m_Slots.begin(), m_Slots.end(), Slot{});
    m_Count = 0;
}

void WordSet::Reserve(size_t words) {
    // For 100 words, 200 slots are wanted and 256 are made.
    const size_t slots = std::bit_ceil(std::max(kFirstSlots, words * kSlotsPerWord));
    if (slots > m_Slots.size()) {
        Grow(slots);
    }
}

// The hashes are kept, so growing moves places without reading a word.
void WordSet::Grow(size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(m_Slots);
    for (const Slot& slot : old) {
        if (slot.place != kEmpty) {
            Place(slot.hash, slot.place);
        }
    }
}

// Needs no comparison of words, as the stored ones are already distinct, and leaves the count
// alone.
void WordSet::Place(uint32_t hash, uint32_t place) {
    const size_t mask = m_Slots.size() - 1;
    size_t at = hash & mask;
    while (m_Slots[at].place != kEmpty) {
        at = (at + 1) & mask;
    }
    m_Slots[at] = {hash, place};
}

}  // namespace tessel
