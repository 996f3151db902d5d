/*
 * Joins several named pools behind the single-pool interface. A request asks the selector for one
 * of the names and goes to that pool, while a return goes by the name stored on the copy's
 * guardian, since a new draw could name a different pool. The names are held twice: the map finds
 * a pool by name, and the list keeps the order of adding for the selector and for filling.
 */
#include "toolkit/pooling/KFObjectMultiPool.h"

#include "platform/log/Log.h"
#include "toolkit/pooling/KFPoolableGuardian.h"

namespace Kettleforge::Pooling {

void KFObjectMultiPool::AddPool(std::shared_ptr<KFObjectPool> pool) {
    if (!pool) {
        return;
    }
    const std::string& name = pool->PoolName();
    if (pools.contains(name)) {
        platform::Log::Error(
            "Cannot add two pools to a multipool that have the same poolname! Already have a " + name);
        return;
    }
    // List and map grow together, after the duplicate check, so each name the selector can be
    // offered has a pool.
    keys.push_back(name);
    pools.emplace(name, std::move(pool));
}

int32_t KFObjectMultiPool::NumCreated() const {
    int32_t sum = 0;
    for (const auto& [name, pool] : pools) {
        sum += pool->NumCreated();
    }
    return sum;
}

int32_t KFObjectMultiPool::NumAvailable() const {
    int32_t sum = 0;
    for (const auto& [name, pool] : pools) {
        sum += pool->NumAvailable();
    }
    return sum;
}

void KFObjectMultiPool::InitPool() {
    for (const std::string& name : keys) {
        pools.at(name)->InitPool();
    }
}

platform::Entity* KFObjectMultiPool::Get(glm::vec3 position, platform::Entity* parent) {
    if (!selector) {
        platform::Log::Error("The multi-pool has lost its selector; nothing to get");
        return nullptr;
    }
    // With no pools added, the default selector gives an empty name; the lookup then fails and the
    // request ends in the logged null.
    std::string name = selector->Select(keys);
    auto it = pools.find(name);
    if (it == pools.end()) {
        platform::Log::Error("The multi-pool has no pool named '" + name + "'");
        return nullptr;
    }
    return it->second->Get(position, parent);
}

void KFObjectMultiPool::Return(platform::Entity* used) {
    auto* guardian = used ? used->GetComponent<KFPoolableGuardian>() : nullptr;
    if (!guardian) {
        platform::Log::Error("Cannot return an object without a pool guardian to a multi-pool");
        return;
    }
    auto it = pools.find(guardian->PoolName);
    if (it == pools.end()) {
        platform::Log::Error("The multi-pool has no pool named '" + guardian->PoolName + "'");
        return;
    }
    it->second->Return(used);
}

}  // namespace Kettleforge::Pooling
