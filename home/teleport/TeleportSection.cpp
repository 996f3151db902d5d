#include "home/teleport/TeleportSection.h"

#include <memory>
#include <vector>

#include "home/TesselPositionController.h"
#include "home/teleport/AnimateLine.h"
#include "home/teleport/AnimateTeleportPoint.h"
#include "home/teleport/Bezier.h"
#include "home/teleport/Teleport.h"
#include "home/teleport/TeleportTutorialHighlight.h"
#include "home/teleport/TesselTeleportPosition.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {
namespace {

using Position::TesselPositionController;

// A flat quad of the given colour lying face up under `parent`.
platform::Entity* AddFloorQuad(const char* name, platform::Entity* parent, platform::Color color,
                               const char* shader = "Unlit/Transparent") {
    platform::Entity* quad = platform::Entity::Create(name, parent);
    quad->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    quad->AddComponent<platform::MeshFilter>(platform::Mesh::CreateQuad());
    auto material = std::make_shared<platform::Material>(shader);
    material->SetColor(color);
    quad->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    return quad;
}

// Every place the user can walk to answers the pointer on its clickable floor area. The records are
// read as the scene set them: the controller files them by position only when it wakes.
template <typename Record>
void AddHotspots(std::vector<Record>& records) {
    for (Record& record : records) {
        platform::Collider* floor = record.Collision();
        if (record.PositionState() == Position::PositionState::Immersed || !floor) {
            continue;
        }
        floor->entity()->AddComponent<Position::TesselTeleportPosition>()->associatedPosition =
            record.position;
    }
}

void AddMarkerPoints(TesselPositionController* controller) {
    for (platform::Entity* marker :
         {controller->majorTeleportationContainer.Get(), controller->minorTeleportationContainer.Get()}) {
        if (!marker) {
            continue;
        }
        platform::Entity* point = AddFloorQuad("TeleportPoint", marker, {0.3f, 0.8f, 1.0f, 0.8f});
        point->AddComponent<AnimateTeleportPoint>()->overlayShader = "Unlit/Overlay";
    }
}

// The arcs start at the right hand; a rig without anchors holds them itself.
platform::Entity* RightHand(platform::Entity* playerRig) {
    auto* rig = playerRig ? playerRig->GetComponent<platform::HeadsetRig>() : nullptr;
    platform::Entity* hand = rig ? rig->RightHandAnchor() : nullptr;
    return hand ? hand : playerRig;
}

// A dashed line whose dashes flow towards the end.
Bezier* AddArc(const char* name, platform::Entity* parent) {
    platform::Entity* object = platform::Entity::Create(name, parent);
    auto* line = object->AddComponent<platform::LineRenderer>();
    line->startWidth = 0.02f;
    line->endWidth = 0.02f;
    line->SetSharedMaterial(std::make_shared<platform::Material>("Unlit/Transparent"));
    object->AddComponent<AnimateLine>();
    return object->AddComponent<Bezier>();
}

// The free arc teleport: its own arc from the right controller to a point 4 m ahead on the floor,
// drawn only while the mode is on, and the sprite where it lands.
void AddFreeTeleport(platform::Entity* playerRig) {
    Bezier* arc = AddArc("FreeTeleportArc", RightHand(playerRig));
    arc->GetComponent<platform::LineRenderer>()->SetEnabled(false);
    platform::Entity* target = platform::Entity::Create("FreeTeleportTarget", arc->entity());
    target->SetLocalPosition({0.0f, -1.2f, 4.0f});
    arc->m_Target = target;
    auto* teleport = playerRig->AddComponent<Teleport>();
    teleport->bezier = arc;
    platform::Entity* sprite = AddFloorQuad("TeleportSprite", nullptr, {1.0f, 1.0f, 1.0f, 0.9f});
    sprite->SetLocalScale(glm::vec3(0.4f));
    sprite->SetActive(false);
    teleport->teleportSprite = sprite;
}

void AddTutorialHighlight() {
    platform::Entity* highlight = platform::Entity::Create("TeleportTutorialHighlight");
    // The highlight itself lies at (-90, 0, 0); its glow turns back to face up.
    platform::Entity* glow = AddFloorQuad("Glow", highlight, {1.0f, 0.85f, 0.3f, 0.8f});
    glow->SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    highlight->AddComponent<TeleportTutorialHighlight>();
    highlight->SetActive(false);
}

}  // namespace

void AddTeleportSection(platform::Entity* playerRig, TesselPositionController* controller) {
    AddHotspots(controller->majorPositions);
    AddHotspots(controller->minorPositions);
    AddMarkerPoints(controller);
    controller->m_Bezier = AddArc("TeleportArc", RightHand(playerRig));
    if (playerRig) {
        AddFreeTeleport(playerRig);
    }
    AddTutorialHighlight();
}

}  // namespace tessel
