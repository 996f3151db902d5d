/*
 * Recycles copies of one template through a queue of idle ones. Get takes the front copy or makes
 * one, activates it and runs its init hooks; Return runs the deinit hooks, parks the copy inactive
 * under the holding area and queues it at the back. A side table keyed by address remembers each
 * copy's hooks and whether it is idle. Copies can be destroyed from outside at any time, so queue
 * and table hold refs that turn empty, and dead entries are cleared when they are next met.
 */
#include "toolkit/pooling/KFObjectPool.h"

#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "toolkit/pooling/KFPoolableGuardian.h"
#include "toolkit/util/InterfaceQueries.h"

namespace Kettleforge::Pooling {

KFObjectPool::KFObjectPool(std::string poolName, int32_t poolKey, std::string templateName,
                           platform::Entity* holdingArea, int32_t defaultSize)
    : templateName(std::move(templateName)),
      holdingArea(holdingArea),
      poolName(std::move(poolName)),
      poolKey(poolKey),
      defaultSize(defaultSize) {}

// Counts live refs instead of taking the queue's size, because a destroyed copy stays queued until
// the next Get or InitPool.
int32_t KFObjectPool::NumAvailable() const {
    int32_t count = 0;
    for (size_t i = 0; i < available.size(); ++i) {
        if (available[i]) {
            ++count;
        }
    }
    return count;
}

void KFObjectPool::InitPool() {
    // Dropping dead copies first lets a queue of nothing but destroyed copies count as empty and
    // be filled again.
    DropRemovedIdleCopies();
    if (!available.empty()) {
        return;
    }
    for (int32_t i = 0; i < defaultSize; ++i) {
        platform::Entity* copy = MakeCopy(farAwaySpawnPoint, holdingArea.Get());
        if (!copy) {
            return;
        }
        copy->SetActive(false);
        // MakeCopy leaves the copy marked as in use, so the mark is set here; it is what makes
        // Return refuse a copy still waiting in the queue.
        poolableCache[copy].idle = true;
        available.push_back(copy);
    }
}

platform::Entity* KFObjectPool::Get(glm::vec3 position, platform::Entity* parent) {
    DropRemovedIdleCopies();
    platform::Entity* copy = nullptr;
    if (available.empty()) {
        copy = MakeCopy(position, parent);
        if (!copy) {
            return nullptr;
        }
    } else {
        // The dead refs were dropped above, so the front one is live.
        copy = available.front().Get();
        available.pop_front();
        copy->SetParent(parent, true);
        copy->SetPosition(position);
    }
    copy->SetActive(true);
    if (CachedCopy* entry = CacheEntry(copy)) {
        entry->idle = false;
        for (auto& [component, poolable] : entry->poolables) {
            // The interface pointer is raw and would dangle once its component is removed; the ref
            // beside it tells whether it may still be called.
            if (component) {
                poolable->InitComponent();
            }
        }
    } else {
        platform::Log::Error("The poolable cache is missing poolable components for: " + copy->Name());
    }
    return copy;
}

void KFObjectPool::Return(platform::Entity* used) {
    if (!used || !used->IsAlive()) {
        platform::Log::Warning("Nothing to return to the pool " + poolName);
        return;
    }
    CachedCopy* entry = CacheEntry(used);
    if (entry) {
        // Queuing the same copy twice would later hand it to two users at once.
        if (entry->idle) {
            platform::Log::Warning("'" + used->Name() + "' is already back in the pool " + poolName);
            return;
        }
        for (auto& [component, poolable] : entry->poolables) {
            if (component) {
                poolable->DeInitComponent();
            }
        }
        entry->idle = true;
    }
    used->SetParent(holdingArea.Get(), false);
    used->SetActive(false);
    available.push_back(used);
}

platform::Entity* KFObjectPool::MakeCopy(glm::vec3 position, platform::Entity* parent) {
    platform::Entity* copy = platform::Instantiate(templateName, parent, false);
    if (!copy) {
        platform::Log::Error("The pool " + poolName + " cannot copy its template '" + templateName + "'");
        return nullptr;
    }
    // The count goes up at the end of this method and does not fall when copies are destroyed, so
    // the first copy gets 0 and a number is not used again within the pool.
    copy->SetName(poolName + std::to_string(numCreated));
    copy->SetPosition(position);

    auto* guardian = copy->GetComponent<KFPoolableGuardian>();
    if (!guardian) {
        guardian = copy->AddComponent<KFPoolableGuardian>();
    }
    guardian->PoolKey = poolKey;
    guardian->PoolName = poolName;

    CachedCopy& entry = poolableCache[copy];
    // The whole entry is replaced because a destroyed copy may have left one under the same
    // address, with hooks that no longer exist.
    entry = CachedCopy{platform::Ref<platform::Entity>(copy), {}, false};
    for (IPoolableComponent* poolable : GetInterfaces<IPoolableComponent>(copy)) {
        entry.poolables.emplace_back(
            platform::Ref<platform::Component>(dynamic_cast<platform::Component*>(poolable)), poolable);
        poolable->OnComponentCreated();
    }
    ++numCreated;
    return copy;
}

KFObjectPool::CachedCopy* KFObjectPool::CacheEntry(platform::Entity* copy) {
    auto it = poolableCache.find(copy);
    if (it == poolableCache.end()) {
        return nullptr;
    }
    // A removed copy's address may have been reused by another object: never mistake the two.
    if (it->second.copy.Get() != copy) {
        poolableCache.erase(it);
        return nullptr;
    }
    return &it->second;
}

void KFObjectPool::DropRemovedIdleCopies() {
    // Something else destroyed these idle copies; they can no longer be handed out.
    available.erase_if([this](const platform::Ref<platform::Entity>& copy) {
        if (copy) {
            return false;
        }
        // The old address serves as a lookup key and is not dereferenced. If a newer live copy now
        // sits there, the entry is its own and has to stay.
        auto entry = poolableCache.find(copy.Raw());
        if (entry != poolableCache.end() && !entry->second.copy) {
            poolableCache.erase(entry);
        }
        return true;
    });
}

}  // namespace Kettleforge::Pooling
