#include "content/vrplayer/VrPlayerSection.h"

#include <memory>
#include <vector>

#include "content/media/MPController.h"
#include "content/media/MediaControlsPanel.h"
#include "content/media/MediaPlayerControls.h"
#include "content/media/VRPluginMediaPlayer.h"
#include "content/vrplayer/SphericalPhotoController.h"
#include "content/vrplayer/VideoPlayerController.h"
#include "content/vrplayer/VrPlayerUiController.h"
#include "platform/core/Entity.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

// Seen from inside: 20 m across, so the room's far walls are never in front of it.
constexpr float kScreenDiameter = 20.0f;

// The front half (+z) of a sphere: the dome of a 180-degree video or photo.
std::shared_ptr<platform::Mesh> HalfDome() {
    std::shared_ptr<platform::Mesh> sphere = platform::Mesh::CreateSphere(32, 24);
    const std::vector<glm::vec3>& vertices = sphere->Vertices();
    const std::vector<int32_t>& triangles = sphere->Triangles();
    std::vector<int32_t> front;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        glm::vec3 centre =
            (vertices[static_cast<size_t>(triangles[i])] + vertices[static_cast<size_t>(triangles[i + 1])] +
             vertices[static_cast<size_t>(triangles[i + 2])]) /
            3.0f;
        if (centre.z >= 0.0f) {
            front.insert(front.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
        }
    }
    sphere->SetTriangles(std::move(front));
    sphere->RecalculateBounds();
    return sphere;
}

platform::MeshFilter* AddScreen(platform::Entity* object, std::shared_ptr<platform::Mesh> mesh) {
    object->SetLocalScale(glm::vec3(kScreenDiameter));
    auto* filter = object->AddComponent<platform::MeshFilter>();
    filter->SetSharedMesh(std::move(mesh));
    object->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<platform::Material>("Tessel/StereoPanorama"));
    return filter;
}

platform::Entity* BuildVrVideoPlayer() {
    platform::Entity* root = platform::Entity::Create("VrVideoPlayer");
    platform::Entity* screen = platform::Entity::Create("Screen", root);
    std::shared_ptr<platform::Mesh> sphere = platform::Mesh::CreateSphere(32, 24);
    platform::MeshFilter* filter = AddScreen(screen, sphere);
    auto* player = screen->AddComponent<platform::media::VideoPlayer>();
    auto* plugin = screen->AddComponent<VRPluginMediaPlayer>();
    platform::Entity* background = platform::Entity::Create("BackgroundSphere", root);
    AddScreen(background, platform::Mesh::CreateSphere())
        ->entity()
        ->SetLocalScale(glm::vec3(kScreenDiameter * 1.1f));
    background->SetActive(false);

    auto* controller = root->AddComponent<VideoPlayerController>();
    controller->m_MediaPlayer = player;
    controller->m_PluginMediaPlayer = plugin;
    controller->m_SphereMesh = sphere;
    controller->m_HemisphereMesh = HalfDome();
    controller->m_BackgroundSphere = background;
    controller->m_ScreenMesh = filter;

    MediaPlayerControls* controls = AddMediaControlsPanel(root, player);
    controller->m_MediaPlayerControls = controls->View();
    auto* glue = root->AddComponent<MPController>();
    glue->SetMediaPlayer(plugin);
    glue->m_MediaPlayerControls.push_back(platform::Ref<MediaPlayerControls>(controls));
    plugin->m_MediaPlayer.push_back(platform::Ref<MediaPlayerIconPanel>(controls));
    root->AddComponent<VrPlayerUiController>()->m_Controls = controls->View();
    return root;
}

platform::Entity* BuildPhotoSphere() {
    platform::Entity* root = platform::Entity::Create("PhotoSphere");
    platform::Entity* screen = platform::Entity::Create("Sphere", root);
    auto* sphere = root->AddComponent<SphericalPhotoController>();
    sphere->m_MeshFilter = AddScreen(screen, platform::Mesh::CreateSphere(32, 24));
    sphere->m_HemisphericalMesh = HalfDome();
    return root;
}

}  // namespace

void RegisterVrPlayerTemplates() {
    platform::TemplateRegistry::Register(kVrVideoPlayerTemplate, BuildVrVideoPlayer);
    platform::TemplateRegistry::Register(kPhotoSphereTemplate, BuildPhotoSphere);
}

}  // namespace tessel
