#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/math/Ray.h"

namespace platform::events {

class BaseRaycaster;
class EventSystem;

// One hit of a raycaster.
struct RaycastResult {
    Ref<Entity> entity;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    int index = 0;         // position in the raycaster's own list
    int depth = 0;         // drawing depth within its canvas: higher is drawn later (in front)
    int sortingOrder = 0;  // the canvas's sorting order
    glm::vec3 worldPosition{0};
    glm::vec3 worldNormal{0};
    glm::vec2 screenPosition{0};

    bool IsValid() const { return entity.Get() != nullptr && module != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : m_System(system) {}
    virtual ~BaseEventData() = default;
    bool Used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }
    EventSystem* System() const { return m_System; }
    Entity* SelectedObject() const;

private:
    EventSystem* m_System;
    bool m_Used = false;
};

enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };
enum class MoveDirection : int32_t { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// The state of one pointer, kept from frame to frame by its input module.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = -1;
    InputButton button = InputButton::Left;
    glm::vec2 position{0};       // screen pixels, or canvas units for ray-driven pointers
    glm::vec2 delta{0};          // movement since the last frame
    glm::vec2 pressPosition{0};  // where the press began
    glm::vec2 scrollDelta{0};
    Ray ray;  // the world ray the pointer casts this frame

    Ref<Entity> pointerEnter;     // the object the pointer is over
    Ref<Entity> pointerPress;     // the object that took the press (a click handler, or the down handler)
    Ref<Entity> rawPointerPress;  // the object under the pointer at the press
    Ref<Entity> lastPress;        // the press target of the last press (for click counting)
    Ref<Entity> pointerDrag;      // the drag handler found at the press
    std::vector<Ref<Entity>> hovered;  // the entered object and its ancestors

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = -1;  // unscaled time of the last click (or press)

    bool IsPointerMoving() const { return glm::dot(delta, delta) > 0; }
    bool IsScrolling() const { return glm::dot(scrollDelta, scrollDelta) > 0; }
    // Where the pointer meets the object under it, in world space.
    glm::vec3 WorldPosition() const { return pointerCurrentRaycast.worldPosition; }
    glm::vec3 WorldNormal() const { return pointerCurrentRaycast.worldNormal; }
};

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    glm::vec2 moveVector{0};
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace platform::events
