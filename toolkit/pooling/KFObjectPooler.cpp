/*
 * Routes requests by integer key to the pool registered there. Pools come from the definitions,
 * built once on waking or on the first lookup, whichever is earlier, and from AddPool; both ways
 * pass through AddPool, so shared keys are combined by the same rules. A separate list keeps the
 * keys in the order they were added, since the hash map has none, and filling and the debug text
 * follow it.
 */
#include "toolkit/pooling/KFObjectPooler.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "toolkit/pooling/KFObjectMultiPool.h"
#include "toolkit/pooling/KFObjectPool.h"

namespace Kettleforge::Pooling {

void KFObjectPooler::Awake() {
    if (PoolDefinitions) {
        BuildPools();
        // Filling waits until all definitions are registered, so pools merged under one key are
        // filled through their multi-pool.
        for (int32_t key : m_KeyOrder) {
            if (auto& pool = pools.at(key)) {
                pool->InitPool();
            }
        }
    }
}

void KFObjectPooler::BuildPools() {
    if (m_PoolsBuilt) {
        return;
    }
    // Set before the loop because AddPool calls Find, which calls this method again; a later flag
    // would recurse without end.
    m_PoolsBuilt = true;
    if (!PoolDefinitions) {
        return;
    }
    for (const KFObjectPoolDefinition& definition : *PoolDefinitions) {
        int32_t key = definition.PoolKey();
        AddPool(key, std::make_shared<KFObjectPool>(definition.PoolName, key, definition.Template, entity(),
                                                    definition.DefaultSize));
    }
}

std::shared_ptr<IObjectPool>* KFObjectPooler::Find(int32_t poolKey) {
    BuildPools();
    auto it = pools.find(poolKey);
    // The address of the slot is returned, not the pool, so AddPool can swap a single pool for a
    // multi-pool in place.
    return it == pools.end() ? nullptr : &it->second;
}

bool KFObjectPooler::HasPool(int32_t poolKey) {
    return Find(poolKey) != nullptr;
}

IObjectPool* KFObjectPooler::PoolFor(int32_t poolKey) {
    std::shared_ptr<IObjectPool>* pool = Find(poolKey);
    return pool ? pool->get() : nullptr;
}

bool KFObjectPooler::AddPool(int32_t poolKey, std::shared_ptr<IObjectPool> pooler) {
    std::shared_ptr<IObjectPool>* existing = Find(poolKey);
    if (!existing) {
        pools.emplace(poolKey, std::move(pooler));
        m_KeyOrder.push_back(poolKey);
        return true;
    }
    // The outcome depends on what the slot holds: a multi-pool takes in another single pool, a
    // single pool is merged with the new one if the key has a selector, and other combinations are
    // refused with the slot unchanged.
    auto single = std::dynamic_pointer_cast<KFObjectPool>(*existing);
    auto multi = std::dynamic_pointer_cast<KFObjectMultiPool>(*existing);
    if (!single && !multi) {
        platform::Log::Error("Existing pool entry was neither a normal pool or a muliti - can't continue");
        return false;
    }
    auto added = std::dynamic_pointer_cast<KFObjectPool>(pooler);
    if (multi) {
        if (!added) {
            platform::Log::Error("Cannot add a multi-pool to a slot that already has a multi-pool!");
            return false;
        }
        multi->AddPool(added);
        return true;
    }
    if (!added) {
        // The existing single pool stays usable under the key.
        platform::Log::Error("Cannot add a multi-pool to a slot that already has a single pool!");
        return false;
    }
    KFDefaultMultiPoolSelector* selector = SelectorForPool(poolKey);
    if (!selector) {
        platform::Log::Error("You need to define a selector for the poolkey " + std::to_string(poolKey) +
                             " cannot add multiple pools with the same key without a selector defined!");
        return false;
    }
    // The existing pool goes in first and so leads the multi-pool's names. It keeps its copies,
    // and the key keeps its place in the order because just the slot's content is replaced.
    auto combined = std::make_shared<KFObjectMultiPool>(selector);
    combined->AddPool(single);
    combined->AddPool(added);
    *existing = combined;
    return true;
}

platform::Entity* KFObjectPooler::Get(int32_t poolKey, glm::vec3 position, platform::Entity* parent) {
    IObjectPool* pool = PoolFor(poolKey);
    if (!pool) {
        platform::Log::Warning("Missing Key: " + std::to_string(poolKey) + "! Nothing to get!!");
        return nullptr;
    }
    return pool->Get(position, parent);
}

void KFObjectPooler::Return(int32_t poolKey, platform::Entity* used) {
    IObjectPool* pool = PoolFor(poolKey);
    if (!pool) {
        platform::Log::Warning("Missing Key: " + std::to_string(poolKey) + "! Nothing to return to queue!!");
        return;
    }
    pool->Return(used);
}

KFDefaultMultiPoolSelector* KFObjectPooler::SelectorForPool(int32_t poolKey) const {
    // The first definition with the key decides, even if its selector is gone; the null result
    // then makes AddPool refuse the merge. Comparing keys may build a template copy the first
    // time.
    for (const KFPoolSelectorDefinition& definition : SelectorDefinitions) {
        if (definition.PoolKey() == poolKey) {
            return definition.Selector.Get();
        }
    }
    return nullptr;
}

void KFObjectPooler::PrintDebugInfo() {
    BuildPools();
    std::string text = "Pools Data:\n";
    for (int32_t key : m_KeyOrder) {
        const auto& pool = pools.at(key);
        int32_t made = pool ? pool->NumCreated() : 0;
        int32_t idle = pool ? pool->NumAvailable() : 0;
        // Widened before multiplying so that a large idle count cannot overflow. The division
        // rounds down: 3 idle of 40 made gives 300 / 40 = 7, which is flagged below, while 4 of 40
        // gives 10, which is not. A pool that has made nothing counts as 0 and is flagged too.
        int64_t percent = made == 0 ? 0 : static_cast<int64_t>(idle) * 100 / made;
        text += std::to_string(key) + ":" + std::to_string(percent) + "%";
        if (percent <= 9) {
            text += "!!! ";
        }
        text += ") Lifetime Created: " + std::to_string(made) +
                " Current Available: " + std::to_string(idle) + "\n";
    }
    platform::Log::Info(text);
}

}  // namespace Kettleforge::Pooling
