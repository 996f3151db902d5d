#pragma once

#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace tessel {

struct VintaroListExtensions {
    // Removes the element at `index` and inserts it at the front; an index outside the list is logged
    // and changes nothing.
    template <typename T>
    static void MoveItemAtIndexToFront(std::vector<T>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size())) {
            platform::Log::Error("MoveItemAtIndexToFront: index " + std::to_string(index) +
                                 " is outside the list");
            return;
        }
        T item = std::move(list[index]);
        list.erase(list.begin() + index);
        list.insert(list.begin(), std::move(item));
    }
};

}  // namespace tessel
