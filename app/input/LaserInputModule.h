#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/PointerInputModule.h"

namespace platform {
class Camera;
namespace pointerkit {
class LaserPointer;
}
}  // namespace platform

namespace tessel {

// A second event-system input module for a laser pointer component: it feeds interface events from
// the laser through a hidden helper camera (the space key is its trigger) and scrolls interface
// lists with the thumbsticks. Without a controller set it does nothing.
class LaserInputModule : public platform::events::PointerInputModule {
public:
    static inline platform::PerDevice<platform::Ref<LaserInputModule>> _instance;

    int32_t platform = 0;  // the kit's headset family; not used here
    int32_t hand = 1;
    platform::Ref<platform::Camera> helperCamera;
    platform::Ref<platform::pointerkit::LaserPointer> controller;
    bool triggerPressed = false;
    bool triggerPressedLastFrame = false;
    glm::vec3 lastRaycastHitPoint{0.0f};
    float pressedDistance = 0;

    static LaserInputModule* instance();
    void SetController(platform::pointerkit::LaserPointer* laser);
    // Clears the controller only when it is this one.
    void RemoveController(platform::pointerkit::LaserPointer* laser);

    void Process() override;
    void ActivateModule() override;
    void DeactivateModule() override;
    // The reused pointer event (null before the first processed frame).
    platform::events::PointerEventData* pointerEventData() {
        return m_HasData ? &GetPointerData(0) : nullptr;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::events::PointerEventData& BuildPointerEvent();
    void Press(platform::events::PointerEventData& data);
    void Release(platform::events::PointerEventData& data);
    void Drag(platform::events::PointerEventData& data);
    void Scroll(platform::events::PointerEventData& data);

    bool m_HasData = false;
    bool m_Duplicate = false;
};

}  // namespace tessel
