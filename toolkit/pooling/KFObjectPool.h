#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "toolkit/pooling/IObjectPool.h"
#include "toolkit/pooling/IPoolableComponent.h"
#include "toolkit/util/RingQueue.h"

namespace Kettleforge::Pooling {

// Copies of one object template: hands out the oldest idle copy, or makes a new one when none is
// idle (it never runs out), and takes copies back under its holding area. Copies are named after the
// pool followed by their number ("single-audio0", "single-audio1", ...).
class KFObjectPool : public IObjectPool {
public:
    static constexpr glm::vec3 farAwaySpawnPoint{100000.0f, -100000.0f, 0.0f};

    // `templateName` names a registered object template.
    KFObjectPool(std::string poolName, int32_t poolKey, std::string templateName,
                 platform::Entity* holdingArea, int32_t defaultSize);

    const std::string& PoolName() const { return poolName; }
    int32_t PoolKey() const { return poolKey; }
    int32_t NumCreated() const override { return numCreated; }
    int32_t NumAvailable() const override;

    // Makes defaultSize idle copies, only when none is idle.
    void InitPool() override;
    platform::Entity* Get(glm::vec3 position = glm::vec3(0), platform::Entity* parent = nullptr) override;
    // A copy that is already idle is not queued a second time.
    void Return(platform::Entity* used) override;

private:
    struct CachedCopy {
        platform::Ref<platform::Entity> copy;
        std::vector<std::pair<platform::Ref<platform::Component>, IPoolableComponent*>> poolables;
        bool idle = false;
    };

    platform::Entity* MakeCopy(glm::vec3 position, platform::Entity* parent);
    // The cache entry of a live copy; entries of removed copies are dropped on the way.
    CachedCopy* CacheEntry(platform::Entity* copy);
    void DropRemovedIdleCopies();

    std::string templateName;
    platform::Ref<platform::Entity> holdingArea;
    std::string poolName;
    int32_t poolKey;
    int32_t numCreated = 0;
    int32_t defaultSize;
    // Idle copies, oldest first.
    RingQueue<platform::Ref<platform::Entity>> available;
    std::unordered_map<const platform::Entity*, CachedCopy> poolableCache;
};

}  // namespace Kettleforge::Pooling
