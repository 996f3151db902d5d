/*
 * Turns link events of the run-time navigation mesh into scene objects and takes them down again.
 * Enabling subscribes two handlers to the static events of RealTimeNavMesh, and disabling removes
 * the same pair. The creation handler builds the objects and files the parent under the link
 * handle's id. The removal event brings only the handle, so that id is the one way back to the
 * object to destroy.
 */
#include "navmesh/ui/NavmeshLinkVisualizaer.h"

#include <memory>

#include "navmesh/RealTimeNavMesh.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"

namespace Brightwarp::Navigation {

namespace {

void Endpoint(const std::string& prefab, const char* name, platform::Entity* parent, const glm::vec3& at,
              const std::shared_ptr<platform::Material>& material, const platform::Color& color) {
    platform::Entity* marker = platform::Instantiate(prefab, at, glm::quat(1, 0, 0, 0), parent);
    // Without a marker the link still gets its line and its map entry; just this end goes
    // unmarked.
    if (!marker) {
        return;
    }
    marker->SetName(name);
    if (auto* renderer = marker->GetComponent<platform::Renderer>()) {
        // The material goes on before the colour is set, so the colour is applied to the material
        // given here and not to the one the prefab came with.
        renderer->SetSharedMaterial(material);
        renderer->GetMaterial()->SetColor(color);
    }
}

}  // namespace

void NavmeshLinkVisualizaer::OnEnable() {
    RealTimeNavMesh::OnNavmeshLinkCreated->Add(this, &NavmeshLinkVisualizaer::HandleNavmeshLinkCreated);
    RealTimeNavMesh::OnNavmeshLinkRemoved->Add(this, &NavmeshLinkVisualizaer::HandleNavmeshLinkRemoved);
}

void NavmeshLinkVisualizaer::OnDisable() {
    RealTimeNavMesh::OnNavmeshLinkCreated->Remove(this, &NavmeshLinkVisualizaer::HandleNavmeshLinkCreated);
    RealTimeNavMesh::OnNavmeshLinkRemoved->Remove(this, &NavmeshLinkVisualizaer::HandleNavmeshLinkRemoved);
}

void NavmeshLinkVisualizaer::HandleNavmeshLinkCreated(glm::vec3 linkFrom, glm::vec3 linkTo, int32_t area,
                                                      platform::NavLinkHandle linkInstance) {
    auto material = std::make_shared<platform::Material>("Unlit/Color");
    platform::Entity* link = platform::Entity::Create(
        area == RealTimeNavMesh::JUMP_LINK_TYPE ? "Jump Link" : "Walk Link", entity());
    Endpoint(LinkEndpointPrimitive, "Start", link, linkFrom, material, LinkStartColor);
    Endpoint(LinkEndpointPrimitive, "End", link, linkTo, material, LinkEndColor);
    auto* line = link->AddComponent<platform::LineRenderer>();
    line->startColor = platform::Color::White();
    line->endColor = platform::Color::White();
    line->startWidth = 0.01f;
    line->endWidth = 0.01f;
    line->SetSharedMaterial(material);
    line->GetMaterial()->SetColor(LinkLineColor);
    line->SetPositions({linkFrom, linkTo});
    // The parent alone is stored: the markers and the line belong to it.
    LinkVisualizers[linkInstance.Id()] = link;
}

void NavmeshLinkVisualizaer::HandleNavmeshLinkRemoved(platform::NavLinkHandle linkInstance) {
    auto found = LinkVisualizers.find(linkInstance.Id());
    // Reached for a link created before this component was enabled, which never got an entry.
    if (found == LinkVisualizers.end()) {
        return;
    }
    if (found->second) {
        platform::Destroy(found->second.Get());
    }
    // The entry goes last, since erasing invalidates the iterator that the lines above read; an
    // empty reference is dropped here too.
    LinkVisualizers.erase(found);
}

}  // namespace Brightwarp::Navigation
