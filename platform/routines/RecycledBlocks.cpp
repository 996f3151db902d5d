#include "platform/routines/RecycledBlocks.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace platform {
namespace {

// A kept block is marked unusable for the address sanitizer, so that a use after the object was
// destroyed is still reported although the memory never went back to the heap.
void MarkKept(void* block, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(block, size);
#else
    (void)block;
    (void)size;
#endif
}

void MarkInUse(void* block, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
    (void)block;
    (void)size;
#endif
}

struct RecycledBlock {
    RecycledBlock* next;
};

constexpr std::size_t kRecycledSizeClasses = RecycledBlocks::kLargestBlock / RecycledBlocks::kGranule;

// Plain data, so it stays usable until the thread ends, even after the releaser below has run.
struct RecycledBlockLists {
    std::array<RecycledBlock*, kRecycledSizeClasses> heads{};
    std::array<std::size_t, kRecycledSizeClasses> counts{};
    bool closed = false;
};
thread_local RecycledBlockLists t_RecycledBlockLists;

// Gives the kept blocks back to the heap when the thread ends; later gives go straight to the heap.
struct RecycledBlockReleaser {
    ~RecycledBlockReleaser() {
        RecycledBlockLists& lists = t_RecycledBlockLists;
        lists.closed = true;
        for (std::size_t i = 0; i < kRecycledSizeClasses; ++i) {
            while (RecycledBlock* block = lists.heads[i]) {
                MarkInUse(block, (i + 1) * RecycledBlocks::kGranule);
                lists.heads[i] = block->next;
                ::operator delete(block);
            }
            lists.counts[i] = 0;
        }
    }
};

void EnsureRecycledBlocksReleasedAtThreadExit() {
    thread_local RecycledBlockReleaser releaser;
    (void)releaser;
}

std::size_t RoundedBlockSize(std::size_t size) {
    return (size + RecycledBlocks::kGranule - 1) / RecycledBlocks::kGranule * RecycledBlocks::kGranule;
}

std::size_t SizeClassOf(std::size_t roundedSize) {
    return roundedSize / RecycledBlocks::kGranule - 1;
}

}  // namespace

void* RecycledBlocks::Take(std::size_t size) {
    const std::size_t rounded = RoundedBlockSize(size == 0 ? 1 : size);
    if (rounded > kLargestBlock) {
        return ::operator new(size);
    }
    EnsureRecycledBlocksReleasedAtThreadExit();
    RecycledBlockLists& lists = t_RecycledBlockLists;
    const std::size_t sizeClass = SizeClassOf(rounded);
    if (RecycledBlock* block = lists.heads[sizeClass]) {
        MarkInUse(block, rounded);
        lists.heads[sizeClass] = block->next;
        --lists.counts[sizeClass];
        return block;
    }
    return ::operator new(rounded);
}

void RecycledBlocks::Give(void* block, std::size_t size) noexcept {
    if (!block) {
        return;
    }
    const std::size_t rounded = RoundedBlockSize(size == 0 ? 1 : size);
    RecycledBlockLists& lists = t_RecycledBlockLists;
    if (rounded > kLargestBlock || lists.closed) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = SizeClassOf(rounded);
    if (lists.counts[sizeClass] >= kMostKeptPerSize) {
        ::operator delete(block);
        return;
    }
    // A thread may only give back what others took.
    EnsureRecycledBlocksReleasedAtThreadExit();
    auto* kept = static_cast<RecycledBlock*>(block);
    kept->next = lists.heads[sizeClass];
    lists.heads[sizeClass] = kept;
    ++lists.counts[sizeClass];
    MarkKept(kept, rounded);
}

std::size_t RecycledBlocks::KeptOnThisThread() noexcept {
    std::size_t kept = 0;
    for (std::size_t count : t_RecycledBlockLists.counts) {
        kept += count;
    }
    return kept;
}

}  // namespace platform
