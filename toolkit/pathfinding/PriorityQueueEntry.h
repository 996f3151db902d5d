/*
 * Pairs an item with a priority and supplies equality, a 32-bit hash and a text form that also
 * work when the item is a null pointer or an empty optional. A compile-time trait picks out the
 * item types that can be absent, and the three operations consult it before they touch the item.
 * The std::hash specialization at the end forwards to the entry's own hash, so entries can be keys
 * in unordered containers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

namespace tessel {

namespace detail {
// Only raw pointers, std::optional and std::shared_ptr count as absentable. For other types a
// value such as 0 or an empty string is an ordinary item.
template <typename T>
struct IsAbsentable : std::false_type {};
template <typename T>
struct IsAbsentable<std::optional<T>> : std::true_type {};
template <typename T>
struct IsAbsentable<T*> : std::true_type {};
template <typename T>
struct IsAbsentable<std::shared_ptr<T>> : std::true_type {};

template <typename T>
bool IsAbsent(const T& value) {
    // The compile-time branch keeps `!value` from being compiled for item types that have no such
    // operator.
    if constexpr (IsAbsentable<T>::value) {
        return !value;
    } else {
        return false;
    }
}
}  // namespace detail

// An item with an integer priority, as stored by the grid path search. Two entries are equal when
// their items are; the priority takes no part.
template <typename T>
class PriorityQueueEntry {
public:
    PriorityQueueEntry(T item, int32_t priority) : item(std::move(item)), priority(priority) {}

    const T& Item() const { return item; }
    int32_t Priority() const { return priority; }

    bool operator==(const PriorityQueueEntry& other) const {
        bool absent = detail::IsAbsent(item);
        bool otherAbsent = detail::IsAbsent(other.item);
        // Two absent items are equal, and an absent one differs from any present one. Past this
        // point both are present and T's own comparison decides, which for pointers compares
        // addresses rather than the objects behind them.
        if (absent || otherAbsent) {
            return absent == otherAbsent;
        }
        return item == other.item;
    }
    bool operator!=(const PriorityQueueEntry& other) const { return !(*this == other); }
    bool Equals(const PriorityQueueEntry& other) const { return *this == other; }

    // 23 × (391 + hash of the item, 0 when absent) + priority, in 32-bit wrapping arithmetic.
    int32_t GetHashCode() const {
        // Unsigned arithmetic wraps where signed overflow would be undefined. An absent item with
        // priority 5 gives 23 × 391 + 5 = 8998.
        uint32_t itemHash = detail::IsAbsent(item) ? 0u : static_cast<uint32_t>(std::hash<T>()(item));
        uint32_t hash = 23u * (391u + itemHash) + static_cast<uint32_t>(priority);
        return static_cast<int32_t>(hash);
    }

    std::string ToString() const {
        std::ostringstream text;
        text << "[PriorityQueueEntry: Item=";
        if (!detail::IsAbsent(item)) {
            if constexpr (detail::IsAbsentable<T>::value) {
                // Prints the value pointed to, not the address. An absent item leaves the place
                // blank, as in "[PriorityQueueEntry: Item=,3]".
                text << *item;
            } else {
                text << item;
            }
        }
        text << "," << priority << "]";
        return text.str();
    }

private:
    T item;
    int32_t priority;
};

}  // namespace tessel

template <typename T>
struct std::hash<tessel::PriorityQueueEntry<T>> {
    size_t operator()(const tessel::PriorityQueueEntry<T>& entry) const {
        // Going through uint32_t keeps a negative hash from being sign-extended: -1 becomes
        // 4294967295.
        return static_cast<size_t>(static_cast<uint32_t>(entry.GetHashCode()));
    }
};
