/*
 * Builds a solid box entity from a cube mesh, a material of its own and a box collider, with its
 * size held in the entity's scale.
 */
#include "scenes/SolidBlock.h"

#include <memory>

#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace tessel::scenes {

platform::Entity* SolidBlock(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                             const platform::Color& color) {
    platform::Entity* block = platform::Entity::Create(name);
    block->SetPosition(centre);
    block->SetLocalScale(size);
    block->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    auto material = std::make_shared<platform::Material>();
    material->SetColor(color);
    block->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    // Measured in the block's own space: the scale set above stretches this unit box to `size`, so
    // passing `size` here would apply it twice.
    block->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    return block;
}

}  // namespace tessel::scenes
