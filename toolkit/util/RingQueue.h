#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Kettleforge {

// A first-in first-out queue over one ring of storage that is kept and reused: once it has held n
// items, cycling up to n items through it allocates nothing (a deque frees and allocates blocks as its
// items move along).
template <typename T>
class RingQueue {
public:
    bool empty() const { return m_Count == 0; }
    size_t size() const { return m_Count; }
    // The item `index` places behind the front.
    T& operator[](size_t index) { return m_Slots[Slot(index)]; }
    const T& operator[](size_t index) const { return m_Slots[Slot(index)]; }
    T& front() { return m_Slots[m_Head]; }

    void push_back(T item) {
        if (m_Count == m_Slots.size()) {
            Grow();
        }
        m_Slots[Slot(m_Count)] = std::move(item);
        ++m_Count;
    }
    void pop_front() {
        m_Slots[m_Head] = T{};
        m_Head = Slot(1);
        --m_Count;
    }
    // Removes the items that match, keeping the order of the others.
    template <typename Predicate>
    size_t erase_if(Predicate matches) {
        size_t kept = 0;
        for (size_t i = 0; i < m_Count; ++i) {
            T& item = (*this)[i];
            if (matches(item)) {
                continue;
            }
            if (kept != i) {
                (*this)[kept] = std::move(item);
            }
            ++kept;
        }
        for (size_t i = kept; i < m_Count; ++i) {
            (*this)[i] = T{};
        }
        const size_t removed = m_Count - kept;
        m_Count = kept;
        return removed;
    }

private:
    size_t Slot(size_t index) const { return (m_Head + index) % m_Slots.size(); }
    void Grow() {
        std::vector<T> slots(m_Slots.empty() ? 8 : m_Slots.size() * 2);
        for (size_t i = 0; i < m_Count; ++i) {
            slots[i] = std::move((*this)[i]);
        }
        m_Slots = std::move(slots);
        m_Head = 0;
    }

    std::vector<T> m_Slots;
    size_t m_Head = 0;
    size_t m_Count = 0;
};

}  // namespace Kettleforge
