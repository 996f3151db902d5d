#pragma once

#include <cstddef>

namespace platform {

// Memory blocks given back by short-lived objects that are made at a steady rate (a tween per button
// press, a routine per click), kept by size on the thread that gave them back so that the next object
// of that size takes one instead of asking the heap. Sizes are rounded up to 16 bytes; blocks larger
// than kLargestBlock, and blocks beyond kMostKeptPerSize of one size, go back to the heap.
class RecycledBlocks {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargestBlock = 1024;
    static constexpr std::size_t kMostKeptPerSize = 256;

    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
    // Blocks kept on this thread, of all sizes.
    static std::size_t KeptOnThisThread() noexcept;
};

}  // namespace platform
