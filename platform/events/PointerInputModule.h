#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/events/BaseInputModule.h"
#include "platform/events/PointerEventData.h"

namespace platform::events {

// The standard pointer rules shared by pointer modules: enter and exit with ancestor walks; press
// (down up the hierarchy, falling back to the nearest click handler; click counts within
// kClickInterval); release (up, click when released on the pressed handler and still eligible, drop
// otherwise when dragging, end drag); drags after the event system's threshold (a drag that starts
// on another handler than the pressed one cancels the click); scroll to the nearest scroll handler;
// and a hover call with the world hit point every frame the pointer stays on an object.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr double kClickInterval = 0.3;

    bool IsPointerOverGameObject(int pointerId) const override;
    // The pointer's state (created on first use).
    PointerEventData& GetPointerData(int pointerId);
    const PointerEventData* FindPointerData(int pointerId) const;

protected:
    void DeactivateModule() override;

    // Picks the hit the pointer acts on from the sorted results (default: the first valid one).
    virtual RaycastResult ChooseFirstHit(std::vector<RaycastResult>& results);
    // Runs just before a click is delivered.
    virtual void OnClickHandled(PointerEventData& eventData) { (void)eventData; }

    // Casts the pointer's ray (eventData.ray) and stores the chosen hit.
    void CastRay(PointerEventData& eventData);
    void HandlePointerExitAndEnter(PointerEventData& eventData, Entity* newEnter);
    void ProcessPress(PointerEventData& eventData, bool pressedThisFrame, bool releasedThisFrame);
    void ProcessMove(PointerEventData& eventData);
    void ProcessDrag(PointerEventData& eventData);
    void ProcessScroll(PointerEventData& eventData);
    void SendUpdateSelected();
    // Ray pointers have no screen: positions are taken in the plane of the canvas under (or pressed
    // by) the pointer, in canvas units.
    void UpdateRayPosition(PointerEventData& eventData, bool pressed);
    static bool ShouldStartDrag(glm::vec2 pressPosition, glm::vec2 position, float threshold,
                                bool useThreshold);

    std::vector<RaycastResult> m_RaycastCache;

private:
    std::map<int, std::unique_ptr<PointerEventData>> m_Pointers;
    Ref<Entity> m_PositionPlane;  // the entity whose plane gives the pointer's position
};

// A pointer driven by a world ray set each frame, pressed and released by calls. Tests and the
// runner use it to point at interface elements in world space.
class RayPointerInputModule : public PointerInputModule {
public:
    void SetRay(glm::vec3 origin, glm::vec3 direction);
    void SetPressed(bool held) { m_Held = held; }
    void Press() { m_Held = true; }
    void Release() { m_Held = false; }
    // Added to the next frame's scroll delta.
    void Scroll(glm::vec2 delta) { m_PendingScroll += delta; }
    PointerEventData& Data() { return GetPointerData(0); }

    void Process() override;

private:
    Ray m_Ray;
    bool m_Held = false;
    bool m_WasHeld = false;
    glm::vec2 m_PendingScroll{0};
};

}  // namespace platform::events
