// Blocks given back are reused for the same size on the same thread, within bounds, and released.
#include "platform/routines/RecycledBlocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/routines/RecyclingAllocator.h"

namespace platform {
namespace {

TEST(RecycledBlocksTest, ABlockGivenBackIsTakenAgainForSizesOfItsClassOnly) {
    void* block = RecycledBlocks::Take(40);
    RecycledBlocks::Give(block, 40);
    // 40 and 48 round to the same 48-byte class; 64 is another class.
    void* other = RecycledBlocks::Take(64);
    EXPECT_NE(other, block);
    EXPECT_EQ(RecycledBlocks::Take(48), block);
    RecycledBlocks::Give(block, 48);
    RecycledBlocks::Give(other, 64);
}

TEST(RecycledBlocksTest, KeepsAtMostItsBoundPerSizeAndNoLargeBlocks) {
    const std::size_t keptBefore = RecycledBlocks::KeptOnThisThread();
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < RecycledBlocks::kMostKeptPerSize + 10; ++i) {
        blocks.push_back(RecycledBlocks::Take(96));
    }
    for (void* block : blocks) {
        RecycledBlocks::Give(block, 96);
    }
    void* large = RecycledBlocks::Take(RecycledBlocks::kLargestBlock + 1);
    RecycledBlocks::Give(large, RecycledBlocks::kLargestBlock + 1);
    EXPECT_LE(RecycledBlocks::KeptOnThisThread(), keptBefore + RecycledBlocks::kMostKeptPerSize);
    EXPECT_GE(RecycledBlocks::KeptOnThisThread(), RecycledBlocks::kMostKeptPerSize);
}

struct Counted {
    explicit Counted(int* live) : live(live) { ++*live; }
    ~Counted() { --*live; }
    int* live;
    char payload[40] = {};
};

TEST(RecycledBlocksTest, SharedObjectsAreDestroyedAndTheirBlocksKeptForTheNext) {
    int live = 0;
    auto first = std::allocate_shared<Counted>(RecyclingAllocator<Counted>(), &live);
    const void* firstAddress = first.get();
    std::weak_ptr<Counted> watcher = first;
    first.reset();
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(watcher.expired());
    // The counts live in the block too, so it is kept only once the last weak reference goes.
    watcher.reset();
    auto second = std::allocate_shared<Counted>(RecyclingAllocator<Counted>(), &live);
    EXPECT_EQ(second.get(), firstAddress);
    EXPECT_EQ(live, 1);
}

TEST(RecycledBlocksTest, EachThreadKeepsItsOwnBlocksAndReleasesThemWhenItEnds) {
    void* mine = RecycledBlocks::Take(128);
    void* takenThere = nullptr;
    std::size_t keptThere = 0;
    std::thread([&] {
        void* block = RecycledBlocks::Take(128);
        RecycledBlocks::Give(block, 128);
        keptThere = RecycledBlocks::KeptOnThisThread();
        takenThere = RecycledBlocks::Take(128);
        // Given back here, from another thread than the one that took it.
        RecycledBlocks::Give(mine, 128);
    }).join();
    void* takenHere = RecycledBlocks::Take(256);
    std::thread([takenHere] {
        // Only gives, never takes: what it keeps is still released when it ends.
        RecycledBlocks::Give(takenHere, 256);
    }).join();
    EXPECT_EQ(keptThere, 1u);
    // The other thread's blocks were released when it ended (the leak checker would say otherwise).
    RecycledBlocks::Give(takenThere, 128);
}

}  // namespace
}  // namespace platform

#if defined(__SANITIZE_ADDRESS__)
// The memory of a destroyed object stays with the thread, but touching it is still an error.
TEST(RecycledBlocksDeathTest, AKeptBlockIsReportedWhenItIsUsedAgain) {
    EXPECT_DEATH(
        {
            auto* block = static_cast<volatile char*>(platform::RecycledBlocks::Take(48));
            platform::RecycledBlocks::Give(const_cast<char*>(block), 48);
            block[20] = 1;
        },
        "use-after-poison");
}
#endif
