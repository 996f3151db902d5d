#pragma once

#include <cstdint>

namespace tessel {

// A component on an object template that tells the template's pool key.
class IPoolKeyProvider {
public:
    virtual ~IPoolKeyProvider() = default;
    virtual int32_t GetPoolKey() const = 0;
};

}  // namespace tessel
