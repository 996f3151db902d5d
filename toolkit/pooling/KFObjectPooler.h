#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "toolkit/pooling/IObjectPool.h"
#include "toolkit/pooling/IPoolableComponent.h"
#include "toolkit/pooling/KFObjectPoolDefinition.h"

namespace Kettleforge::Pooling {

// The registry of pools by integer key. Two pools under one key become a multi-pool when a selector
// is defined for the key. Other components find it on the object tagged "KFObjectPooler".
class KFObjectPooler : public platform::Behaviour {
public:
    static constexpr const char* Tag = "KFObjectPooler";

    std::optional<std::vector<KFObjectPoolDefinition>> PoolDefinitions;
    std::vector<KFPoolSelectorDefinition> SelectorDefinitions;

    bool HasPool(int32_t poolKey);
    bool AddPool(int32_t poolKey, std::shared_ptr<IObjectPool> pooler);
    platform::Entity* Get(int32_t poolKey, glm::vec3 position = glm::vec3(0),
                          platform::Entity* parent = nullptr);
    void Return(int32_t poolKey, platform::Entity* used);
    KFDefaultMultiPoolSelector* SelectorForPool(int32_t poolKey) const;
    static bool InUse(const IPoolableComponent* component) { return component && component->InUse(); }
    void PrintDebugInfo();

    // The pool under a key, or null.
    IObjectPool* PoolFor(int32_t poolKey);

protected:
    void Awake() override;

private:
    void BuildPools();
    std::shared_ptr<IObjectPool>* Find(int32_t poolKey);

    bool m_PoolsBuilt = false;
    std::unordered_map<int32_t, std::shared_ptr<IObjectPool>> pools;
    std::vector<int32_t> m_KeyOrder;
};

}  // namespace Kettleforge::Pooling
