/*
 * Learns a template's pool key by building a short-lived copy and asking its key provider. Each
 * definition does this on its first PoolKey() call and keeps the answer, -1 included, so a later
 * change of Template does not alter the key.
 */
#include "toolkit/pooling/KFObjectPoolDefinition.h"

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "toolkit/pooling/IPoolKeyProvider.h"
#include "toolkit/util/InterfaceQueries.h"

namespace Kettleforge::Pooling {

int32_t PoolKeyOfTemplate(const std::string& templateName) {
    platform::Entity* probe = platform::Entity::Create("pool key probe");
    probe->SetActive(false);
    std::optional<int32_t> key;
    if (platform::Entity* copy = platform::Instantiate(templateName, probe, false)) {
        if (auto* provider = GetInterface<tessel::IPoolKeyProvider>(copy)) {
            key = provider->GetPoolKey();
        }
    }
    // The copy hangs under the probe and goes with it; the key was already taken out by value.
    platform::DestroyImmediate(probe);
    if (!key) {
        platform::Log::Error("Your game object does not have a IPoolKeyProvider - it needs one!");
        return -1;
    }
    return *key;
}

int32_t KFObjectPoolDefinition::PoolKey() const {
    if (!m_PoolKey) {
        m_PoolKey = PoolKeyOfTemplate(Template);
    }
    return *m_PoolKey;
}

int32_t KFPoolSelectorDefinition::PoolKey() const {
    if (!m_PoolKey) {
        m_PoolKey = PoolKeyOfTemplate(Template);
    }
    return *m_PoolKey;
}

}  // namespace Kettleforge::Pooling
