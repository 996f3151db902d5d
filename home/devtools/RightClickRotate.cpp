/*
 * Follows the mouse every frame but turns the object only while the right button is held. Outside
 * the editor the component destroys itself on waking.
 */
#include "home/devtools/RightClickRotate.h"

#include "home/devtools/ClampedTurn.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

void RightClickRotate::Awake() {
    if (!platform::Device::Current()->Application().isEditor) {
        platform::Destroy(this);
    }
}

void RightClickRotate::Update() {
    const platform::HeadsetRuntime& runtime = platform::HeadsetRuntime::Current();
    const glm::vec2 mouse = runtime.MousePosition();
    const glm::vec2 moved = m_LastMouse ? mouse - *m_LastMouse : glm::vec2(0.0f);
    // Stored with the button up too, so a press starts from the latest position instead of a jump.
    m_LastMouse = mouse;
    if (runtime.GetMouseButton(1)) {
        TurnWithClampedPitch(*entity(), moved.y * TurnSpeed, -moved.x * TurnSpeed);
    }
}

}  // namespace tessel
