#include "home/globe/TravelGlobeSection.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/ui/Builder.h"
#include "home/globe/ContinentMarker.h"
#include "home/globe/GlobeEffect.h"
#include "home/globe/GlobeInteractions.h"
#include "home/globe/HologramBaseBehaviour.h"
#include "home/globe/Popup.h"
#include "home/globe/TravelGlobeBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Entity.h"
#include "platform/math/Color.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// In front of the Travel seats (which face +x), at the height a seated user looks at.
constexpr glm::vec3 kGlobeCentre{5.6f, 1.3f, 2.0f};
constexpr float kGlobeDiameter = 0.6f;

struct ContinentPlace {
    const char* name;
    // Where its marker sits on the globe, as a direction from the centre.
    glm::vec3 direction;
};

// The continents the catalogue's category mappings name, turned so that each faces the seats in
// turn as the globe spins.
const ContinentPlace kContinents[] = {
    {"Europe", {-0.6f, 0.55f, 0.2f}},
    {"Asia", {-0.3f, 0.4f, -0.8f}},
    {"Africa", {-0.7f, -0.1f, 0.55f}},
    {"North America", {0.1f, 0.5f, 0.85f}},
};

Entity* MeshObject(const char* name, Entity* parent, const std::shared_ptr<platform::Mesh>& mesh,
                   platform::Color colour) {
    Entity* object = Entity::Create(name, parent);
    object->AddComponent<platform::MeshFilter>(mesh);
    auto material = std::make_shared<platform::Material>();
    material->SetColor(colour);
    object->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

// The label's opening and closing: "Open" and "Close" switch between them; "PopupClosed" is only set.
std::shared_ptr<platform::AnimatorController> LabelAnimations() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState("Closed");
    controller->AddState("Open", 0.25f);
    controller->AddState(Popup::kCloseTrigger, 0.25f);
    controller->AddParameter(Popup::kOpenTrigger, platform::AnimatorParameterType::Trigger);
    controller->AddParameter(Popup::kCloseTrigger, platform::AnimatorParameterType::Trigger);
    controller->AddParameter(Popup::kClosedFlag, platform::AnimatorParameterType::Bool);
    controller->AddTransition("", "Open", {{platform::ConditionMode::If, Popup::kOpenTrigger, 0.0f}});
    controller->AddTransition("", Popup::kCloseTrigger,
                              {{platform::ConditionMode::If, Popup::kCloseTrigger, 0.0f}});
    return controller;
}

// The continent's name, read from the outer Travel seats, up to 1.8 m away.
Popup* AddLabel(Entity* parent) {
    const kit::Builder kit({0.002f, 1.8f});
    Entity* canvas = kit.WorldCanvas("ContinentLabel", parent, {460, 100}, {0, 0, 0}, false);
    // The label faces the seats, which look along +x.
    canvas->SetEulerAngles({0, 90, 0});
    kit.Panel("Backdrop", canvas, {460, 100});
    auto* popup = canvas->AddComponent<Popup>();
    popup->PopupLabel = kit.Label("Name", canvas, "", {440, 90}, {0, 0}, kit::TextRole::Title);
    popup->Canvas = canvas->GetComponent<platform::ui::Canvas>();
    popup->Animations = canvas->AddComponent<platform::Animator>(LabelAnimations());
    return popup;
}

ContinentMarker* AddMarker(const ContinentPlace& place, Entity* markers, TravelGlobeBehaviour* globe,
                           Popup* label, Entity* labelPlace, platform::Renderer* globeRenderer,
                           ContentBrowserController* carousel) {
    std::string name = std::string("Marker_") + place.name;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    Entity* marker = MeshObject(name.c_str(), markers, platform::Mesh::CreateSphere(), kit::Style::Button);
    marker->SetLocalPosition(glm::normalize(place.direction) * 0.5f);
    marker->SetLocalScale(glm::vec3(0.16f));
    marker->AddComponent<platform::SphereCollider>(0.5f);
    auto* component = marker->AddComponent<ContinentMarker>();
    component->ContinentName = place.name;
    component->m_ContentKey = place.name;
    component->CityPopup = label;
    component->TravelGlobeBehaviour = globe;
    component->globeRenderer = globeRenderer;
    component->m_PopupPositioningObject = labelPlace;
    component->m_Carousel = carousel;
    return component;
}

}  // namespace

void AddTravelGlobeSection(Entity* parent, ContentBrowserController* carousel) {
    Entity* root = Entity::Create("TravelGlobe", parent);
    auto* behaviour = root->AddComponent<TravelGlobeBehaviour>();
    behaviour->m_ContentBrowserController = carousel;

    Entity* standObject = MeshObject("GlobeStand", root, platform::Mesh::CreateCube(), kit::Style::Track);
    standObject->SetPosition({kGlobeCentre.x, 0.45f, kGlobeCentre.z});
    standObject->SetLocalScale({0.35f, 0.9f, 0.35f});

    // The stand scales the globe's pivot; the model inside it has the globe's size.
    Entity* globe = Entity::Create("Globe", root);
    globe->SetPosition(kGlobeCentre);
    Entity* model = MeshObject("GlobeModel", globe, platform::Mesh::CreateSphere(24, 16), kit::Style::Accent);
    model->SetLocalScale(glm::vec3(kGlobeDiameter));
    auto* globeRenderer = model->GetComponent<platform::MeshRenderer>();
    auto* globeCollider = model->AddComponent<platform::SphereCollider>(0.5f);
    model->AddComponent<GlobeEffect>()->globeRenderer = globeRenderer;
    Entity* markers = Entity::Create("Continents", model);

    // The label stands just above the globe, on the seats' side.
    Entity* labelPlace = Entity::Create("LabelPlace", root);
    labelPlace->SetPosition(kGlobeCentre + glm::vec3(-0.45f, 0.58f, 0.0f));
    Popup* label = AddLabel(root);
    label->entity()->SetPosition(labelPlace->Position());

    behaviour->GlobeObject = globe;
    behaviour->PopupLabel = label;
    behaviour->RaycastCollider = globeCollider;
    behaviour->GlobeRenderer = globeRenderer;
    for (const ContinentPlace& place : kContinents) {
        AddMarker(place, markers, behaviour, label, labelPlace, globeRenderer, carousel);
    }

    // The stand's own object holds the state; the sphere around the closed globe is what a click
    // meets to open it.
    Entity* stand = Entity::Create("GlobeBase", root);
    Entity* activationParent = Entity::Create("ActivationScale", stand);
    activationParent->SetPosition(kGlobeCentre);
    Entity* activation = Entity::Create("GlobeActivation", activationParent);
    activation->SetPosition(kGlobeCentre);
    auto* activationCollider = activation->AddComponent<platform::SphereCollider>(kGlobeDiameter * 0.5f);
    auto* base = stand->AddComponent<HologramBaseBehaviour>();
    base->globeObject = globe;
    base->sphericalActivationCollider = activationCollider;
    base->globeColliders = {globeCollider};
    base->continentCollidersRoot = markers;
    base->cityPopup = label;
    base->travelGlobeBehaviour = behaviour;
    base->contentBrowserController = carousel;

    // The travel app's target beside the stand.
    Entity* target = MeshObject("TravelAppTarget", root, platform::Mesh::CreateCube(), kit::Style::Fill);
    target->SetPosition({kGlobeCentre.x, 0.3f, kGlobeCentre.z - 0.6f});
    target->SetLocalScale(glm::vec3(0.2f));
    target->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    target->AddComponent<GlobeInteractions>();
}

}  // namespace tessel
