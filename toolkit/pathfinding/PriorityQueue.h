#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Kettleforge::Pathfinding {

// A minimal priority queue: Dequeue hands out the lowest priority, the earliest inserted winning among
// equals. A binary heap ordered by (priority, insertion number) gives that order in logarithmic time.
// Clear keeps the storage, so a reused queue allocates nothing once it has held its largest load.
template <typename T>
class PriorityQueue {
public:
    PriorityQueue() = default;
    explicit PriorityQueue(size_t capacity) { elements.reserve(capacity); }

    int32_t Count() const { return static_cast<int32_t>(elements.size()); }
    void Enqueue(T item, int32_t priority) {
        if (nextInsertion > kMaxInsertion) {
            Renumber();
        }
        elements.push_back(Node{KeyOf(priority, nextInsertion++), std::move(item)});
        SiftUp(elements.size() - 1);
    }
    // The item of lowest priority; the type's default value when empty.
    T Dequeue() {
        if (elements.empty()) {
            return T{};
        }
        T item = std::move(elements.front().item);
        if (elements.size() > 1) {
            elements.front() = std::move(elements.back());
            elements.pop_back();
            SiftDown(0);
        } else {
            elements.pop_back();
        }
        return item;
    }
    // Keeps the storage for reuse.
    void Clear() {
        elements.clear();
        nextInsertion = 0;
    }

private:
    // The priority in the high half (shifted so that the order of the signed values is kept) and the
    // insertion number in the low half: one comparison orders by priority, then by insertion.
    struct Node {
        uint64_t key;
        T item;
    };
    static constexpr uint64_t kMaxInsertion = 0xffffffffu;

    static uint64_t KeyOf(int32_t priority, uint64_t insertion) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(priority) ^ 0x80000000u) << 32) | insertion;
    }
    static bool Before(const Node& a, const Node& b) { return a.key < b.key; }
    // Once the insertion numbers run out, the waiting items are numbered again from 0 in their order; a
    // sorted array is a heap.
    void Renumber() {
        std::sort(elements.begin(), elements.end(), Before);
        nextInsertion = 0;
        for (Node& node : elements) {
            node.key = (node.key & ~kMaxInsertion) | nextInsertion++;
        }
    }
    void SiftUp(size_t index) {
        Node node = std::move(elements[index]);
        while (index > 0) {
            size_t parent = (index - 1) / 2;
            if (!Before(node, elements[parent])) {
                break;
            }
            elements[index] = std::move(elements[parent]);
            index = parent;
        }
        elements[index] = std::move(node);
    }
    // Bottom-up: the hole at `index` goes down the smaller children to a leaf, and the node that was
    // moved there rises from it, usually at once (it came from the end, so it tends to be large). That
    // takes fewer of the hard-to-predict comparisons than testing the node at every level.
    void SiftDown(size_t index) {
        const size_t count = elements.size();
        Node node = std::move(elements[index]);
        size_t child = 2 * index + 1;
        while (child + 1 < count) {
            child += Before(elements[child + 1], elements[child]) ? 1 : 0;
            elements[index] = std::move(elements[child]);
            index = child;
            child = 2 * index + 1;
        }
        if (child < count) {
            elements[index] = std::move(elements[child]);
            index = child;
        }
        elements[index] = std::move(node);
        SiftUp(index);
    }

    std::vector<Node> elements;
    uint64_t nextInsertion = 0;
};

}  // namespace Kettleforge::Pathfinding
