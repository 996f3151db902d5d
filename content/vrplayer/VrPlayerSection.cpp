#include "content/vrplayer/VrPlayerSection.h"

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/constants.hpp>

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

constexpr int kSegments = 32;
constexpr int kRings = 24;

// A sphere (or its front half) of diameter 1 that shows an equirectangular picture to a viewer at
// its centre: the picture's middle straight ahead (+z), its left half on the left, its top at the
// zenith. `spanDegrees` is how far round it reaches: 360 for a full sphere, 180 for the half dome
// of a 180-degree picture, which then fills the dome.
std::shared_ptr<platform::Mesh> Panorama(float spanDegrees) {
    const float span = glm::radians(spanDegrees);
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    for (int r = 0; r <= kRings; ++r) {
        const float v = static_cast<float>(r) / kRings;
        const float polar = glm::pi<float>() * v;
        for (int s = 0; s <= kSegments; ++s) {
            const float u = static_cast<float>(s) / kSegments;
            const float longitude = (u - 0.5f) * span;
            glm::vec3 direction(std::sin(longitude) * std::sin(polar), -std::cos(polar),
                                std::cos(longitude) * std::sin(polar));
            vertices.push_back(direction * 0.5f);
            normals.push_back(direction);
            uv.emplace_back(u, v);
        }
    }
    // Faces wound outwards, as every closed mesh is: the screen's material draws their inside.
    std::vector<int32_t> triangles;
    auto at = [](int r, int s) { return r * (kSegments + 1) + s; };
    auto addOutward = [&](int32_t a, int32_t b, int32_t c) {
        glm::vec3 face = glm::cross(vertices[static_cast<size_t>(b)] - vertices[static_cast<size_t>(a)],
                                    vertices[static_cast<size_t>(c)] - vertices[static_cast<size_t>(a)]);
        glm::vec3 centre = vertices[static_cast<size_t>(a)] + vertices[static_cast<size_t>(b)] +
                           vertices[static_cast<size_t>(c)];
        if (glm::dot(face, centre) < 0.0f) {
            std::swap(b, c);
        }
        triangles.insert(triangles.end(), {a, b, c});
    };
    for (int r = 0; r < kRings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            if (r > 0) {
                addOutward(at(r, s), at(r + 1, s), at(r, s + 1));
            }
            if (r < kRings - 1) {
                addOutward(at(r, s + 1), at(r + 1, s), at(r + 1, s + 1));
            }
        }
    }
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = spanDegrees >= 360.0f ? "PanoramaSphere" : "PanoramaDome";
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<platform::Mesh> FullSphere() {
    return Panorama(360.0f);
}

std::shared_ptr<platform::Mesh> HalfDome() {
    return Panorama(180.0f);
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
    player->AddScreen(screen->GetComponent<platform::MeshRenderer>());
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
