#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace platform {

class Camera;

class Material;

// Something drawn with materials. The shared materials may be used by many renderers; asking for
// the material (not the shared one) gives this renderer its own copy first.
class Renderer : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    // Enabled and on an active entity.
    bool IsShown() const;
    // Shown, and seen by that camera (shown itself) or by any shown camera.
    bool IsBeingRenderedBy(const Camera& camera) const;
    bool IsBeingRendered() const;

    std::shared_ptr<Material> SharedMaterial() const {
        return m_Materials.empty() ? nullptr : m_Materials.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of its first material (made on first use).
    std::shared_ptr<Material> GetMaterial();
    std::vector<std::shared_ptr<Material>> GetMaterials();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Block = block; }
    const MaterialPropertyBlock& GetPropertyBlock() const { return m_Block; }
    int32_t SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t order) { m_SortingOrder = order; }

    // The world-space box around what it draws.
    Bounds GetBounds() const;

protected:
    // The box in the entity's local space.
    virtual Bounds LocalBounds() const { return Bounds(); }

private:
    bool m_Enabled = true;
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::vector<bool> m_Instanced;
    MaterialPropertyBlock m_Block;
    int32_t m_SortingOrder = 0;
};

}  // namespace platform
