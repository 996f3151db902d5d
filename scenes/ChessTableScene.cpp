#include "scenes/ChessTableScene.h"

#include "games/chess/table/ChessTableTemplate.h"
#include "games/chess/table/cgChessBoardScript.h"
#include "platform/core/Entity.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scenes/CameraRigBuilder.h"

namespace tessel::scenes {

void BuildChessTableScene() {
    platform::Entity* rig = BuildCameraRig();
    // The pointer reaches the figures and tiles through a physics raycaster on the eye's camera.
    rig->FindChild("TrackingSpace/CenterEyeAnchor")
        ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
    BuildPointerEventSystem();
    platform::Entity* light = platform::Entity::Create("Directional Light");
    light->SetEulerAngles({50, -30, 0});
    light->AddComponent<platform::Light>();
    // Half a metre in front of the seat at table height, the way the room's game table stands.
    ChessTableTemplate::CreateStartedTable({0, 0.8f, 0.55f});
}

}  // namespace tessel::scenes
