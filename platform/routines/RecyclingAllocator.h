#pragma once

#include <cstddef>
#include <new>

#include "platform/routines/RecycledBlocks.h"

namespace platform {

// An allocator for std::allocate_shared whose single-object blocks (the object together with its
// reference counts) are reused through RecycledBlocks.
template <typename T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (n != 1) {
            return static_cast<T*>(::operator new(n * sizeof(T)));
        }
        return static_cast<T*>(RecycledBlocks::Take(sizeof(T)));
    }

    void deallocate(T* memory, std::size_t n) noexcept {
        if (n != 1) {
            ::operator delete(memory);
            return;
        }
        RecycledBlocks::Give(memory, sizeof(T));
    }

    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace platform
