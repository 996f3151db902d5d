/*
 * Decides whether a renderer is shown or seen, hands out its materials and computes its world box.
 * m_Materials and m_Instanced run in parallel: a flag is true while its slot holds this renderer's
 * own clone, and setting shared materials clears it. IsBeingRendered asks IsBeingRenderedBy for
 * each camera, which in turn uses IsShown and GetBounds.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace platform {

bool Renderer::IsShown() const {
    return m_Enabled && entity() && entity()->ActiveInHierarchy();
}

bool Renderer::IsBeingRenderedBy(const Camera& camera) const {
    // IsShown must come first: it proves that entity() is not null before the layer is read.
    return IsShown() && camera.IsShown() && (camera.cullingMask & (1 << entity()->Layer())) != 0 &&
           camera.Sees(GetBounds());
}

bool Renderer::IsBeingRendered() const {
    for (const Camera* camera : Camera::AllCameras()) {
        if (IsBeingRenderedBy(*camera)) {
            return true;
        }
    }
    return false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_Materials.empty()) {
        m_Materials.push_back(std::move(material));
        m_Instanced.push_back(false);
    } else {
        m_Materials.front() = std::move(material);
        m_Instanced.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    m_Instanced.assign(m_Materials.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (m_Materials.empty()) {
        SetSharedMaterial(std::make_shared<Material>());
    }
    if (!m_Instanced.front() && m_Materials.front()) {
        m_Materials.front() = m_Materials.front()->Clone();
        m_Instanced.front() = true;
    }
    return m_Materials.front();
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    // An empty list stays empty here, whereas GetMaterial adds a default material.
    for (size_t i = 0; i < m_Materials.size(); ++i) {
        if (!m_Instanced[i] && m_Materials[i]) {
            m_Materials[i] = m_Materials[i]->Clone();
            m_Instanced[i] = true;
        }
    }
    return m_Materials;
}

Bounds Renderer::GetBounds() const {
    Bounds local = LocalBounds();
    if (!entity()) {
        return local;
    }
    glm::vec3 low = local.Min(), high = local.Max();
    // Starting at a transformed corner keeps the world origin out of the box. All eight corners
    // are needed because a rotation can make any of them the outermost.
    Bounds world(entity()->TransformPoint(low), glm::vec3(0.0f));
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                    (corner & 4) ? high.z : low.z);
        world.Encapsulate(entity()->TransformPoint(p));
    }
    return world;
}

}  // namespace platform
