#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Ref.h"

namespace Kettleforge::Pooling {

class KFDefaultMultiPoolSelector;

// The pool key told by the IPoolKeyProvider on a registered template's root, or -1 (logged) when it
// has none. The template is built inactive to ask, so none of its components wakes.
int32_t PoolKeyOfTemplate(const std::string& templateName);

// A pool the registry builds from editor data.
struct KFObjectPoolDefinition {
    KFObjectPoolDefinition() = default;
    KFObjectPoolDefinition(std::string templateName, std::string poolName, int32_t defaultSize)
        : Template(std::move(templateName)), PoolName(std::move(poolName)), DefaultSize(defaultSize) {}

    std::string Template;
    std::string PoolName;
    int32_t DefaultSize = 0;

    int32_t PoolKey() const;

private:
    mutable std::optional<int32_t> m_PoolKey;
};

// The selector of the multi-pool under a template's key.
struct KFPoolSelectorDefinition {
    KFPoolSelectorDefinition() = default;
    KFPoolSelectorDefinition(std::string templateName, platform::Ref<KFDefaultMultiPoolSelector> selector)
        : Template(std::move(templateName)), Selector(std::move(selector)) {}

    std::string Template;
    platform::Ref<KFDefaultMultiPoolSelector> Selector;

    int32_t PoolKey() const;

private:
    mutable std::optional<int32_t> m_PoolKey;
};

}  // namespace Kettleforge::Pooling
