#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/Entity.h"

namespace Kettleforge::Pooling {

// A pool under one key of the registry: a single pool or a multi-pool.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual int32_t NumCreated() const = 0;
    virtual int32_t NumAvailable() const = 0;
    virtual void InitPool() = 0;
    virtual platform::Entity* Get(glm::vec3 position = glm::vec3(0), platform::Entity* parent = nullptr) = 0;
    virtual void Return(platform::Entity* used) = 0;
};

}  // namespace Kettleforge::Pooling
