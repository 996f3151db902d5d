#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "toolkit/pooling/KFDefaultMultiPoolSelector.h"
#include "toolkit/pooling/KFObjectPool.h"

namespace Kettleforge::Pooling {

// Several pools under one key; a selector picks the pool of each request.
class KFObjectMultiPool : public IObjectPool {
public:
    explicit KFObjectMultiPool(KFDefaultMultiPoolSelector* selector) : selector(selector) {}

    // A second pool of the same name is refused (logged).
    void AddPool(std::shared_ptr<KFObjectPool> pool);

    int32_t NumCreated() const override;
    int32_t NumAvailable() const override;
    void InitPool() override;
    platform::Entity* Get(glm::vec3 position = glm::vec3(0), platform::Entity* parent = nullptr) override;
    // Back to the pool named by the copy's guardian.
    void Return(platform::Entity* used) override;

    const std::vector<std::string>& Keys() const { return keys; }

private:
    std::unordered_map<std::string, std::shared_ptr<KFObjectPool>> pools;
    std::vector<std::string> keys;
    platform::Ref<KFDefaultMultiPoolSelector> selector;
};

}  // namespace Kettleforge::Pooling
