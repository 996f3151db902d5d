/*
 * Builds what a seated scene needs to look and point: a headset rig with faders, laser and
 * reticle, and the event system for the pointer. BuildTableSeat is the ready-made combination,
 * adding a physics raycaster and a light to the other two builders. BuildCameraRig and
 * BuildPointerEventSystem each hold back waking while they run, so components are linked before
 * they wake. The laser has to exist before the reticle, which is given the laser's renderer.
 */
#include "scenes/CameraRigBuilder.h"

#include <memory>

#include "app/fades/SphereFader.h"
#include "app/fades/ViewFader.h"
#include "app/input/RaycastHelper.h"
#include "app/input/UserInputController.h"
#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "app/rig/ReticleVisibilityController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/pointerkit/KitInputModule.h"
#include "platform/pointerkit/KitPointer.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tessel::scenes {

namespace {

// The runtime's controller template holds the models of every headset; the headset manager picks
// the pair of the current one.
void BuildControllerModels(platform::Entity* controllerAnchor, const char* standalone,
                           const char* successor) {
    platform::Entity* holder = platform::Entity::Create("ControllerTemplate", controllerAnchor);
    // All start inactive, so no model shows until one is picked. The third name is the same for
    // both hands.
    for (const char* name : {standalone, successor, "OculusGoControllerModel"}) {
        platform::Entity::Create(name, holder)->SetActive(false);
    }
}

platform::pointerkit::LaserPointer* BuildLaser(platform::Entity* rig) {
    platform::Entity* laser = platform::Entity::Create("Laser", rig);
    // BuildReticle later fetches this renderer through the returned pointer, so the two components
    // must stay on one entity.
    auto* beam = laser->AddComponent<platform::LineRenderer>();
    beam->SetPositions({glm::vec3(0), glm::vec3(0, 0, 1)});
    beam->startWidth = beam->endWidth = kLaserBeamWidth;
    return laser->AddComponent<platform::pointerkit::LaserPointer>();
}

platform::pointerkit::GazePointer* BuildReticle(platform::Entity* eye,
                                                platform::pointerkit::LaserPointer* laser) {
    platform::Entity* reticle = platform::Entity::Create("Reticle", eye);
    reticle->SetLocalPosition({0, 0, 2});
    reticle->SetLocalScale(glm::vec3(0.02f));
    reticle->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateQuad());
    reticle->AddComponent<platform::MeshRenderer>();
    platform::Entity::Create("Loading", reticle)->SetActive(false);
    auto* visibility = reticle->AddComponent<ReticleVisibilityController>();
    // Linked by hand, since the laser hangs under the rig and not under the reticle.
    visibility->m_LaserRenderer = laser->GetComponent<platform::LineRenderer>();
    return reticle->AddComponent<platform::pointerkit::GazePointer>();
}

// Black while the scene starts, fading in once it runs; headset removal turns it black again.
void BuildSphereFader(platform::Entity* eye) {
    platform::Entity* holder = platform::Entity::Create("SphereFader", eye);
    platform::Entity* sphere = platform::Entity::Create("FaderSphere", holder);
    sphere->SetLocalScale(glm::vec3(0.5f));
    sphere->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateSphere());
    // Created for this sphere alone, so fading it leaves other objects unchanged.
    auto material = std::make_shared<platform::Material>("Unlit/Transparent");
    material->SetColor(platform::Color(0, 0, 0, 1));
    material->SetFloat("_Cull", 0);  // two-sided: the eye sits inside the sphere
    // Drawn over everything the room shows, panels and labels too, so a fade hides the whole view.
    material->SetRenderQueue(platform::Material::kOverlayQueue);
    sphere->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    auto* fader = holder->AddComponent<SphereFader>();
    // The behaviour sits on the holder and is handed the sphere, so this link must be in place
    // before it wakes.
    fader->m_FaderObj = sphere;
    fader->m_BlackAtStart = true;
    fader->m_FadeInOnStart = true;
    fader->headsetMountFade = true;
    fader->m_Duration = 1.0f;
}

// A black panel just in front of the eye for short dips (origin changes).
void BuildViewFader(platform::Entity* eye) {
    platform::Entity* panel = platform::Entity::Create("ViewFader", eye);
    panel->SetLocalPosition({0, 0, 0.05f});
    panel->SetLocalScale(glm::vec3(0.001f));
    // 1000 units at a scale of 0.001 make a 1 m square; at 5 cm from the eye it reaches about 84
    // degrees to each side, enough to cover the view.
    panel->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({1000, 1000});
    // A high order puts the panel over canvases with lower ones, which a dip has to cover too.
    panel->AddComponent<platform::ui::Canvas>()->SetSortingOrder(32000);
    // Starts fully transparent; otherwise the view would begin black.
    panel->AddComponent<platform::ui::CanvasGroup>()->SetAlpha(0);
    auto* image = panel->AddComponent<platform::ui::Image>();
    image->SetColor(platform::Color::Black());
    // The panel stays in front of the eye even when transparent; as a raycast target it could
    // catch the pointer meant for what lies behind it.
    image->SetRaycastTarget(false);
    panel->AddComponent<ViewFader>();
}

// Scene values are set before anything wakes, as a scene file would have them.
class WakeAfterBuild {
public:
    // Keeps the device it suspended, so the destructor resumes the same one even if the current
    // device has changed meanwhile.
    WakeAfterBuild() : m_Device(platform::Device::Current()) { m_Device->SuspendWake(); }
    ~WakeAfterBuild() { m_Device->ResumeWake(); }
    // A copy would resume a second time for a single suspension.
    WakeAfterBuild(const WakeAfterBuild&) = delete;
    WakeAfterBuild& operator=(const WakeAfterBuild&) = delete;

private:
    platform::Device* m_Device;
};

}  // namespace

platform::Entity* BuildCameraRig(platform::Entity* parent, const char* name) {
    // Must come first: what is created from here on stays asleep until this object goes out of
    // scope at the return, when the fields below are set.
    WakeAfterBuild wakeAfterBuild;
    platform::Entity* rig = platform::HeadsetRig::Create(name, parent);
    platform::Entity* eye = rig->FindChild("TrackingSpace/CenterEyeAnchor");
    // Near enough for the view-dip panel 5 cm in front of the eye.
    eye->GetComponent<platform::Camera>()->nearClipPlane = 0.03f;
    BuildControllerModels(rig->FindChild("TrackingSpace/LeftHandAnchor/LeftControllerAnchor"),
                          "OculusTouchForQuestAndRiftSLeftModel", "LeftQuest2Touch");
    BuildControllerModels(rig->FindChild("TrackingSpace/RightHandAnchor/RightControllerAnchor"),
                          "OculusTouchForQuestAndRiftSRightModel", "RightQuest2Touch");
    BuildSphereFader(eye);
    BuildViewFader(eye);
    auto* laser = BuildLaser(rig);
    auto* reticle = BuildReticle(eye, laser);
    rig->AddComponent<CameraController>();
    auto* headset = rig->AddComponent<PlatformController>();
    headset->_Laser = laser;
    headset->_Reticle = reticle;
    return rig;
}

platform::Entity* BuildPointerEventSystem(platform::Entity* parent) {
    // Has its own suspension, so the function also works when called without BuildCameraRig.
    WakeAfterBuild wakeAfterBuild;
    platform::Entity* system = platform::Entity::Create("EventSystem", parent);
    system->AddComponent<platform::events::EventSystem>();
    system->AddComponent<platform::pointerkit::KitInputModule>();
    system->AddComponent<RaycastHelper>();
    system->AddComponent<UserInputController>();
    return system;
}

platform::Entity* BuildTableSeat(const char* rigName) {
    platform::Entity* rig = BuildCameraRig(nullptr, rigName);
    // Lets the pointer hit colliders in the world, not just canvases. It is added after
    // BuildCameraRig has returned, so outside that function's suspension of waking.
    rig->FindChild("TrackingSpace/CenterEyeAnchor")
        ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
    BuildPointerEventSystem();
    platform::Entity* light = platform::Entity::Create("Directional Light");
    // Tilted 50 degrees down and turned 30 degrees aside, so surfaces facing different ways are
    // shaded differently.
    light->SetEulerAngles({50, -30, 0});
    light->AddComponent<platform::Light>();
    return rig;
}

}  // namespace tessel::scenes
