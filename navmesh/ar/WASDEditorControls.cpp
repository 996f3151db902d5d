/*
 * Moves or turns its entity from the keyboard, once per frame. The keys sit in one else-if chain,
 * so held keys do not combine: W and D together go straight forward, not diagonally.
 */
#include "navmesh/ar/WASDEditorControls.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"

namespace Brightwarp {
namespace {

// Applied per frame, not per second, so speed follows the frame rate: 60 frames a second make 3
// units a second.
constexpr float kStep = 0.05f;
constexpr float kTurnDegrees = 1.0f;

}  // namespace

void WASDEditorControls::Update() {
    using platform::KeyCode;
    const platform::HeadsetRuntime& input = platform::HeadsetRuntime::Of(*GetDevice());
    platform::Entity& object = *entity();
    auto turn = [&object](float degrees) {
        // Multiplying on the right turns the object about its own up axis; on the left it would
        // turn about the world's.
        object.SetRotation(object.Rotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
    };
    if (input.GetKey(KeyCode::W)) {
        object.SetPosition(object.Position() + kStep * object.Forward());
    } else if (input.GetKey(KeyCode::A)) {
        object.SetPosition(object.Position() - kStep * object.Right());
    } else if (input.GetKey(KeyCode::S)) {
        object.SetPosition(object.Position() - kStep * object.Forward());
    } else if (input.GetKey(KeyCode::D)) {
        object.SetPosition(object.Position() + kStep * object.Right());
    } else if (input.GetKey(KeyCode::RightArrow)) {
        turn(kTurnDegrees);
    } else if (input.GetKey(KeyCode::LeftArrow)) {
        turn(-kTurnDegrees);
    }
}

}  // namespace Brightwarp
