#include "home/HomeRoomSection.h"

#include <string>

#include "content/vrplayer/VrPlayerSection.h"
#include "home/TesselPositionController.h"
#include "home/settings/SettingsSection.h"
#include "home/teleport/Bezier.h"
#include "home/teleport/TeleportSection.h"
#include "home/ui/InterfaceSection.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using Position::MajorPositionData;
using Position::MinorPositionData;
using Position::PositionState;
using Position::UserPosition;

// One place of the room as the scene lays it out: where its seats stand, the way they face, and for a
// major place the marker's name and colour.
struct PlaceLayout {
    UserPosition position;
    PositionState state;
    glm::vec3 centre;
    float yawDegrees;
    const char* roomName;  // null for a minor place
    platform::Color color;
};

// The room seen from above: the TV wall ahead (+z) of the entertainment corner, the family wall to its
// left, the travel globe to its right, the porch behind, hallways and balconies between them, the
// experience room and table beyond the hallway.
const PlaceLayout kPlaces[] = {
    {UserPosition::Entertainment,
     PositionState::Important,
     {0, 0, 0},
     0,
     "Entertainment",
     {0.42f, 0.27f, 0.75f}},
    {UserPosition::Family, PositionState::Important, {-4, 0, 2}, 270, "Family", {0.93f, 0.55f, 0.2f}},
    {UserPosition::Health, PositionState::Outside, {0, 0, -6}, 180, "Health", {0.3f, 0.7f, 0.4f}},
    {UserPosition::Travel, PositionState::Important, {4, 0, 2}, 90, "Travel", {0.2f, 0.55f, 0.9f}},
    {UserPosition::ThirdPartyRoom,
     PositionState::Important,
     {8, 0, -3},
     0,
     "Experiences",
     {0.85f, 0.3f, 0.45f}},
    {UserPosition::InitialSpawn, PositionState::None, {0, 0, -2}, 0, nullptr, {}},
    {UserPosition::Hallway1, PositionState::None, {-2, 0, -2}, 270, nullptr, {}},
    {UserPosition::Hallway2, PositionState::None, {-2, 0, 1}, 270, nullptr, {}},
    {UserPosition::Hallway3, PositionState::None, {2, 0, -2}, 90, nullptr, {}},
    {UserPosition::Hallway4, PositionState::None, {2, 0, 1}, 90, nullptr, {}},
    {UserPosition::Hallway5, PositionState::None, {5, 0, -3}, 90, nullptr, {}},
    {UserPosition::Balcony1, PositionState::Outside, {-6, 0, -4}, 180, nullptr, {}},
    {UserPosition::Balcony2, PositionState::Outside, {-3, 0, -5}, 180, nullptr, {}},
    {UserPosition::Balcony3, PositionState::Outside, {3, 0, -5}, 180, nullptr, {}},
    {UserPosition::Balcony4, PositionState::Outside, {6, 0, -4}, 180, nullptr, {}},
    {UserPosition::Balcony5, PositionState::Outside, {9, 0, -6}, 180, nullptr, {}},
    {UserPosition::ThirdPartyTable, PositionState::Important, {8, 0, 1}, 0, nullptr, {}},
    // Inside the VR video player and the photo sphere, which stand far outside the room.
    {UserPosition::MediaPlayer, PositionState::Immersed, {1000, 1000, 1000}, 0, nullptr, {}},
    {UserPosition::SphericalPhoto, PositionState::Immersed, {1000, 1000, 1000}, 0, nullptr, {}},
};

constexpr float kSeatSpacing = 0.8f;

// Four seats side by side across the place's facing direction, seat 0 in the middle-left.
Position::SeatList AddSeats(platform::Entity* place) {
    Position::SeatList seats;
    for (int i = 0; i < Position::TesselPositionController::kSeatCount; ++i) {
        platform::Entity* seat = platform::Entity::Create("Seat" + std::to_string(i), place);
        float across = (static_cast<float>(i) - 1.5f) * kSeatSpacing;
        seat->SetLocalPosition({across, 0, 0});
        seats.emplace_back(seat);
    }
    return seats;
}

template <typename Record>
Record BuildPlace(const PlaceLayout& layout, platform::Entity* parent) {
    Record record;
    record.position = layout.position;
    record.positionState = layout.state;
    platform::Entity* place = platform::Entity::Create(platform::EnumToString(layout.position), parent);
    place->SetPosition(layout.centre);
    place->SetEulerAngles({0, layout.yawDegrees, 0});
    if (layout.state != PositionState::Immersed) {
        // The clickable floor area the teleport hotspots point at.
        record.collision = place->AddComponent<platform::BoxCollider>(glm::vec3(3.2f, 0.1f, 1.6f));
        record.reflectionProbe = place->AddComponent<platform::ReflectionProbe>();
    }
    record.spawnPoints = AddSeats(place);
    return record;
}

// The major marker: its label (ring, icon and name on a small canvas standing over the seat) and, from
// the teleport section, its pulsing point on the floor.
platform::Entity* AddMajorMarker(platform::Entity* parent) {
    platform::Entity* marker = platform::Entity::Create("MajorTeleportationMarker", parent);
    platform::Entity* label = platform::Entity::Create("Label", marker);
    label->SetLocalPosition({0.0f, 0.9f, 0.0f});
    label->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({200, 200});
    label->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
    label->SetLocalScale(glm::vec3(0.005f));
    auto element = [label](const char* name, glm::vec2 size) {
        platform::Entity* e = platform::Entity::Create(name, label);
        e->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(size);
        return e;
    };
    element("Ring", {200, 200})->AddComponent<platform::ui::EllipseShape>();
    element("Icon", {96, 96})->AddComponent<platform::ui::Image>();
    element("Name", {200, 40})->AddComponent<platform::ui::Text>();
    marker->SetActive(false);
    return marker;
}

// A stand-in figure on the major marker's seat: where the user would stand.
platform::Entity* AddTeleporterAvatar(platform::Entity* marker) {
    platform::Entity* avatar = platform::Entity::Create("TeleporterAvatar", marker);
    avatar->SetLocalPosition({0.0f, 0.6f, 0.0f});
    avatar->SetLocalScale({0.3f, 1.2f, 0.3f});
    avatar->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    avatar->AddComponent<platform::MeshRenderer>();
    return avatar;
}

platform::Entity* AddMinorMarker(platform::Entity* parent) {
    platform::Entity* marker = platform::Entity::Create("MinorTeleportationMarker", parent);
    marker->SetActive(false);
    return marker;
}

}  // namespace

void AddHomeRoomSection(platform::Entity* playerRig, platform::Entity* parent) {
    platform::Entity* root = platform::Entity::Create("Positions", parent);
    auto* controller = root->AddComponent<Position::TesselPositionController>();
    controller->playerObject = playerRig;
    RegisterVrPlayerTemplates();
    controller->m_VrVideoPlayerPrefab = kVrVideoPlayerTemplate;
    controller->m_PhotoSpherePrefab = kPhotoSphereTemplate;
    for (const PlaceLayout& layout : kPlaces) {
        if (layout.roomName) {
            auto major = BuildPlace<MajorPositionData>(layout, root);
            major.roomName = layout.roomName;
            major.roomColor = layout.color;
            controller->majorPositions.push_back(std::move(major));
        } else {
            controller->minorPositions.push_back(BuildPlace<MinorPositionData>(layout, root));
        }
    }
    controller->majorTeleportationContainer = AddMajorMarker(root);
    controller->minorTeleportationContainer = AddMinorMarker(root);
    AddTeleportSection(playerRig, controller);
    AddSettingsSection(PlayerInterfaceAnchor(playerRig),
                       AddTeleporterAvatar(controller->majorTeleportationContainer.Get()),
                       controller->m_Bezier ? controller->m_Bezier->entity() : nullptr);
}

}  // namespace tessel
