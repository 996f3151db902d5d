#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace Kettleforge {

// Draws items at random without repeats until every item was drawn once; then all of them become
// available again (so the last item of one cycle can be the first of the next).
template <typename T>
class ShuffleBag {
public:
    ShuffleBag() : poolA(std::make_shared<std::vector<T>>()), poolB(std::make_shared<std::vector<T>>()) {}
    // The given list itself becomes the available list (not a copy): items added to it before the
    // first new cycle can be drawn.
    explicit ShuffleBag(std::shared_ptr<std::vector<T>> available)
        : poolA(available ? std::move(available) : std::make_shared<std::vector<T>>()),
          poolB(std::make_shared<std::vector<T>>()) {}

    void Add(T element) { Available().push_back(std::move(element)); }
    int32_t Count() const { return AvailableCount() + UsedCount(); }
    int32_t AvailableCount() const { return static_cast<int32_t>(Available().size()); }
    int32_t UsedCount() const { return static_cast<int32_t>(Used().size()); }

    // An item, or the type's empty value when the bag holds nothing.
    T Pick() {
        if (Count() == 0) {
            return T{};
        }
        if (Available().empty()) {
            aIsActivePool = !aIsActivePool;
        }
        std::vector<T>& available = Available();
        auto index = static_cast<size_t>(platform::Random::Range(0, 2147483647)) % available.size();
        T item = std::move(available[index]);
        available.erase(available.begin() + static_cast<std::ptrdiff_t>(index));
        Used().push_back(item);
        return item;
    }

    // Makes every item available again.
    void Reset() {
        std::vector<T>& used = Used();
        if (used.empty()) {
            return;
        }
        std::vector<T>& available = Available();
        available.insert(available.end(), used.begin(), used.end());
        used.clear();
    }

private:
    std::vector<T>& Available() { return aIsActivePool ? *poolA : *poolB; }
    std::vector<T>& Used() { return aIsActivePool ? *poolB : *poolA; }
    const std::vector<T>& Available() const { return aIsActivePool ? *poolA : *poolB; }
    const std::vector<T>& Used() const { return aIsActivePool ? *poolB : *poolA; }

    std::shared_ptr<std::vector<T>> poolA;
    std::shared_ptr<std::vector<T>> poolB;
    bool aIsActivePool = true;
};

}  // namespace Kettleforge
