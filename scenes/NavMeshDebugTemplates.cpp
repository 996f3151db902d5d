/*
 * Supplies the building blocks of the navigation debug views: three templates kept in the registry
 * under string keys, and two functions that build live views under a parent. The views and the
 * chunk template refer to the marker by its key, so registration has to come before anything is
 * made from them. The wireframe and the link markers start disabled, and a component on their
 * common parent entity holds both.
 */
#include "scenes/NavMeshDebugTemplates.h"

#include <memory>

#include "navmesh/NavMeshChunkedBuilderVisualizer.h"
#include "navmesh/ui/NavMeshDebugViews.h"
#include "navmesh/ui/NavMeshWireframeVisualizer.h"
#include "navmesh/ui/NavmeshLinkVisualizaer.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel::scenes {
namespace {

using Brightwarp::Navigation::ChunkEdge;

constexpr float kMarkerSize = 0.04f;

// Each call makes a new material, so recolouring one marker or line leaves the others as they are.
std::shared_ptr<platform::Material> UnlitColor() {
    return std::make_shared<platform::Material>("Unlit/Color");
}

platform::Entity* BuildMarker() {
    platform::Entity* marker = platform::Entity::Create("Marker");
    marker->SetLocalScale(glm::vec3(kMarkerSize));
    marker->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    marker->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(UnlitColor());
    return marker;
}

platform::Entity* BuildChunkView() {
    platform::Entity* view = platform::Entity::Create("ChunkView");
    auto* visualizer = view->AddComponent<Brightwarp::Navigation::NavMeshChunkedBuilderVisualizer>();
    // Only the key is stored here, so the marker template must be registered by the time the
    // visualizer looks it up.
    visualizer->VisualizationPrefab = kNavMeshMarkerTemplate;
    visualizer->LineMaterial = UnlitColor();
    visualizer->Colors = {{ChunkEdge::PositiveX, platform::Color::Cyan()},
                          {ChunkEdge::NegativeX, platform::Color::Magenta()},
                          {ChunkEdge::PositiveZ, platform::Color::Yellow()},
                          {ChunkEdge::NegativeZ, platform::Color::Blue()}};
    return view;
}

platform::Entity* BuildAgent() {
    // Starts from a complete marker and then replaces its name and its 0.04 scale; at 0.08 an
    // agent is twice as wide as a plain marker.
    platform::Entity* agent = BuildMarker();
    agent->SetName("Agent");
    agent->SetLocalScale(glm::vec3(0.08f));
    agent->AddComponent<platform::NavigationAgent>();
    return agent;
}

}  // namespace

void RegisterNavMeshDebugTemplates() {
    // The three templates are registered together, so the marker's presence stands for all of them
    // and a repeated call does nothing.
    if (platform::TemplateRegistry::Has(kNavMeshMarkerTemplate)) {
        return;
    }
    platform::TemplateRegistry::Register(kNavMeshMarkerTemplate, BuildMarker);
    platform::TemplateRegistry::Register(kNavMeshChunkViewTemplate, BuildChunkView);
    platform::TemplateRegistry::Register(kNavMeshAgentTemplate, BuildAgent);
}

Brightwarp::Navigation::NavMeshWireframeVisualizer* BuildNavMeshWireframe(platform::Entity* parent) {
    // Makes sure the marker key set below is registered, whichever scene calls this first.
    RegisterNavMeshDebugTemplates();
    auto* wireframe = platform::Entity::Create("NavMeshWireframe", parent)
                          ->AddComponent<Brightwarp::Navigation::NavMeshWireframeVisualizer>();
    wireframe->OnlyDrawEdges = true;
    wireframe->NavMeshPointVizPrefab = kNavMeshMarkerTemplate;
    wireframe->LineMaterial = UnlitColor();
    wireframe->SetEnabled(false);
    return wireframe;
}

void BuildNavMeshDebugViews(platform::Entity* parent) {
    platform::Entity* views = platform::Entity::Create("NavMeshDebugViews", parent);
    auto* links = platform::Entity::Create("NavMeshLinks", views)
                      ->AddComponent<Brightwarp::Navigation::NavmeshLinkVisualizaer>();
    links->LinkEndpointPrimitive = kNavMeshMarkerTemplate;
    // Disabled like the wireframe, so neither shows until the component that holds both in its
    // Views switches them on.
    links->SetEnabled(false);
    auto* follow = views->AddComponent<Brightwarp::Navigation::NavMeshDebugViews>();
    follow->Views = {BuildNavMeshWireframe(views), links};
}

}  // namespace tessel::scenes
