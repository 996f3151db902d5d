#include "content/vrplayer/VrPlayerSection.h"

#include <memory>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "app/fades/FadingUiPanel.h"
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
#include "platform/render/VideoScreens.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

// Seen from inside: 20 m across, so the room's far walls are never in front of it.
constexpr float kScreenDiameter = 20.0f;

constexpr int kSegments = 32;
constexpr int kRings = 24;

// The sphere's texture coordinates for a viewer at its centre: u runs left to right round the
// viewer with the picture's middle on the mesh's -x side (the screen object turns that side ahead),
// v from the nadir to the zenith. `longitudeToU` maps a vertex's angle round the y axis (from +x
// towards +z) to its u.
template <typename LongitudeToU>
void MapPanorama(platform::Mesh& mesh, LongitudeToU longitudeToU) {
    std::vector<glm::vec2> uv(mesh.Vertices().size());
    for (size_t i = 0; i < uv.size(); ++i) {
        const int s = static_cast<int>(i) % (kSegments + 1);
        const int r = static_cast<int>(i) / (kSegments + 1);
        uv[i] = {longitudeToU(glm::two_pi<float>() * static_cast<float>(s) / kSegments),
                 static_cast<float>(r) / kRings};
    }
    mesh.SetUv(std::move(uv));
}

// A 360-degree picture all round; its seam lies behind the viewer.
std::shared_ptr<platform::Mesh> FullSphere() {
    std::shared_ptr<platform::Mesh> sphere = platform::Mesh::CreateSphere(kSegments, kRings);
    MapPanorama(*sphere, [](float longitude) { return 1.0f - longitude / glm::two_pi<float>(); });
    return sphere;
}

// The front half of a sphere (its -x half, turned ahead with the screen), which a 180-degree
// picture fills from edge to edge.
std::shared_ptr<platform::Mesh> HalfDome() {
    std::shared_ptr<platform::Mesh> sphere = platform::Mesh::CreateSphere(kSegments, kRings);
    const std::vector<glm::vec3>& vertices = sphere->Vertices();
    const std::vector<int32_t>& triangles = sphere->Triangles();
    std::vector<int32_t> front;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        glm::vec3 centre =
            (vertices[static_cast<size_t>(triangles[i])] + vertices[static_cast<size_t>(triangles[i + 1])] +
             vertices[static_cast<size_t>(triangles[i + 2])]) /
            3.0f;
        if (centre.x <= 0.0f) {
            front.insert(front.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
        }
    }
    sphere->SetTriangles(std::move(front));
    sphere->RecalculateBounds();
    MapPanorama(*sphere, [](float longitude) { return 1.5f - longitude / glm::pi<float>(); });
    return sphere;
}

// A panorama is seen from inside and shows its picture as it is, unlit; the stereo keywords pick the
// eye's half of a packed picture.
std::shared_ptr<platform::Material> InsideMaterial(const char* shader) {
    auto material = std::make_shared<platform::Material>(shader);
    material->SetFloat("_Cull", 1);  // front faces culled: only the inside is drawn
    return material;
}

platform::MeshFilter* AddScreen(platform::Entity* object, std::shared_ptr<platform::Mesh> mesh) {
    object->SetLocalScale(glm::vec3(kScreenDiameter));
    // The panorama meshes face their picture's middle along -x: turned a quarter, it is ahead.
    object->SetLocalRotation(glm::quat(glm::vec3(0.0f, glm::radians(90.0f), 0.0f)));
    auto* filter = object->AddComponent<platform::MeshFilter>();
    filter->SetSharedMesh(std::move(mesh));
    object->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(InsideMaterial("Unlit/StereoPanorama"));
    return filter;
}

platform::Entity* BuildVrVideoPlayer() {
    platform::Entity* root = platform::Entity::Create("VrVideoPlayer");
    platform::Entity* screen = platform::Entity::Create("Screen", root);
    std::shared_ptr<platform::Mesh> sphere = FullSphere();
    platform::MeshFilter* filter = AddScreen(screen, sphere);
    auto* player = screen->AddComponent<platform::media::VideoPlayer>();
    screen->AddComponent<platform::VideoScreens>()->AddScreen(screen->GetComponent<platform::MeshRenderer>());
    auto* plugin = screen->AddComponent<VRPluginMediaPlayer>();
    // Behind a half dome: a dark sphere, so the back half is night rather than empty.
    platform::Entity* background = platform::Entity::Create("BackgroundSphere", root);
    background->SetLocalScale(glm::vec3(kScreenDiameter * 1.1f));
    background->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateSphere());
    auto night = InsideMaterial("Unlit/Color");
    night->SetColor(platform::Color(0.03f, 0.03f, 0.05f, 1));
    background->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(night);
    background->SetActive(false);

    auto* controller = root->AddComponent<VideoPlayerController>();
    controller->m_MediaPlayer = player;
    controller->m_PluginMediaPlayer = plugin;
    controller->m_SphereMesh = sphere;
    controller->m_HemisphereMesh = HalfDome();
    controller->m_BackgroundSphere = background;
    controller->m_ScreenMesh = filter;

    // It opens 2 m ahead, with nothing around to judge its size by.
    MediaPlayerControls* controls = AddMediaControlsPanel(root, player, {0.002f, 2.0f});
    controller->m_MediaPlayerControls = controls->View();
    auto* glue = root->AddComponent<MPController>();
    glue->SetMediaPlayer(plugin);
    glue->m_MediaPlayerControls.push_back(platform::Ref<MediaPlayerControls>(controls));
    plugin->m_MediaPlayer.push_back(platform::Ref<MediaPlayerIconPanel>(controls));
    // The panel fades in where the user looks when it opens.
    auto* fading = controls->entity()->AddComponent<FadingUiPanel>();
    fading->m_Duration = 0.3f;
    fading->m_DisableOnHide = true;
    auto* ui = root->AddComponent<VrPlayerUiController>();
    ui->m_Controls = controls->View();
    ui->m_FadingPanel = fading;
    return root;
}

platform::Entity* BuildPhotoSphere() {
    platform::Entity* root = platform::Entity::Create("PhotoSphere");
    platform::Entity* screen = platform::Entity::Create("Sphere", root);
    auto* sphere = root->AddComponent<SphericalPhotoController>();
    sphere->m_MeshFilter = AddScreen(screen, FullSphere());
    sphere->m_HemisphericalMesh = HalfDome();
    return root;
}

}  // namespace

void RegisterVrPlayerTemplates() {
    platform::TemplateRegistry::Register(kVrVideoPlayerTemplate, BuildVrVideoPlayer);
    platform::TemplateRegistry::Register(kPhotoSphereTemplate, BuildPhotoSphere);
}

}  // namespace tessel
