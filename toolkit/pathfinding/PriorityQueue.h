#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/pathfinding/PriorityQueueEntry.h"

namespace Kettleforge::Pathfinding {

// A minimal priority queue over an insertion-ordered list: Dequeue scans for the lowest priority,
// the earliest inserted winning among equals.
template <typename T>
class PriorityQueue {
public:
    PriorityQueue() = default;
    explicit PriorityQueue(size_t capacity) { elements.reserve(capacity); }

    int32_t Count() const { return static_cast<int32_t>(elements.size()); }
    void Enqueue(T item, int32_t priority) { elements.emplace_back(std::move(item), priority); }
    // The item of lowest priority; the type's default value when empty.
    T Dequeue() {
        if (elements.empty()) {
            return T{};
        }
        size_t best = 0;
        for (size_t i = 1; i < elements.size(); ++i) {
            if (elements[i].Priority() < elements[best].Priority()) {
                best = i;
            }
        }
        T item = elements[best].Item();
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(best));
        return item;
    }
    // Keeps the storage for reuse.
    void Clear() { elements.clear(); }

private:
    std::vector<tessel::PriorityQueueEntry<T>> elements;
};

}  // namespace Kettleforge::Pathfinding
