#pragma once

// Counts every heap allocation of the program through a replaced global operator new, so that a
// benchmark can report how many allocations one measured operation makes. Include it from one source
// file of a benchmark program only: it defines the replacements.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace tessel::bench {

inline std::atomic<int64_t> gAllocations{0};
inline thread_local int64_t tThreadAllocations = 0;

// Allocations made since the program started, on every thread.
inline int64_t AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

// Allocations made by the calling thread since it started. A frame's own allocations are counted
// apart from those of background threads (network transfers, a stand-in server) running meanwhile.
inline int64_t ThreadAllocationCount() {
    return tThreadAllocations;
}

}  // namespace tessel::bench

// The replacements pair malloc with free on purpose; GCC cannot see that they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    tessel::bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    ++tessel::bench::tThreadAllocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
