/*
 * Moves a tray slot with the pointer that holds it and takes it home when it is let go. A press
 * starts the growth to full size, Update then sets the position from the pointer's hit each frame,
 * and a release raises PointerUp before the glides home begin. The glides are routines that write
 * the same position and scale as the direct setters, so running ones are stopped before another
 * writer takes over.
 */
#include "games/casual/tenbyten/FigureController.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"

namespace tessel {

// Fetched here because Start already needs it to note the home position.
void FigureController::Awake() {
    m_Rect = platform::Ref<platform::ui::RectTransform>(GetComponent<platform::ui::RectTransform>());
}

void FigureController::Start() {
    if (m_Rect) {
        m_HomePosition = m_Rect->AnchoredPosition();
    }
    m_HomeScale = entity()->LocalScale();
}

bool FigureController::HoldsBricks() const {
    return !bricks.empty();
}

void FigureController::StopGlides() {
    if (m_ScaleGlide.IsRunning()) {
        StopRoutine(m_ScaleGlide);
    }
    if (m_MoveGlide.IsRunning()) {
        StopRoutine(m_MoveGlide);
    }
}

// A press can come while the slot is still gliding home. Left running, that glide would fight with
// Update over the position and with the new growth over the scale.
void FigureController::OnPointerDown(platform::events::PointerEventData& eventData) {
    StopGlides();
    m_ScaleGlide = StartRoutine(ScaleTo(glm::vec3(1.0f), nullptr));
    platform::Log::Info("down");
    m_Dragging = true;
    m_Pointer = &eventData;
    m_PointerSystem = platform::Ref<platform::events::EventSystem>(eventData.System());
}

void FigureController::OnPointerUp(platform::events::PointerEventData& /*eventData*/) {
    m_Dragging = false;
    m_Pointer = nullptr;
    platform::Log::Info("up ready");
    // Raised before the glide home starts, because the listener works out the board cells from
    // where the bricks are now. An empty slot asks for nothing.
    if (HoldsBricks()) {
        PointerUp.Invoke(this);
    }
    // Ends a growth that is still running when the release follows the press within kGlideSeconds.
    StopGlides();
    m_MoveGlide = StartRoutine(MoveTo(m_HomePosition, "move"));
    m_ScaleGlide = StartRoutine(ScaleTo(m_HomeScale, "scale"));
}

// The glides are stopped first; a running one would overwrite the home place and size on its next
// step.
void FigureController::ResetPosition() {
    StopGlides();
    if (m_Rect) {
        m_Rect->SetAnchoredPosition(m_HomePosition);
    }
    entity()->SetLocalScale(m_HomeScale);
    platform::Log::Info("Reset");
}

void FigureController::Update() {
    if (m_Dragging && m_Rect) {
        m_Rect->SetAnchoredPosition(DragTarget());
    }
}

glm::vec2 FigureController::DragTarget() const {
    // The pointer's data belongs to the event system's input module: gone with it.
    const bool pointerLives = m_Pointer && (m_PointerSystem || !m_Pointer->System());
    if (!pointerLives || !m_Pointer->pointerCurrentRaycast.IsValid()) {
        return kParked;
    }
    return AnchoredPositionOf(m_Pointer->pointerCurrentRaycast.worldPosition);
}

// The hit carried along the world's z axis onto the plane of the slot's parent, in the slot's
// anchored coordinates.
glm::vec2 FigureController::AnchoredPositionOf(glm::vec3 world) const {
    const platform::Entity* parent = entity()->Parent();
    glm::vec3 onPlane = world;
    glm::vec2 local{world};
    if (parent) {
        const glm::vec3 normal = parent->TransformDirection({0, 0, 1});
        // With the plane parallel to the z axis there is no crossing point and the division would
        // blow up; the hit then keeps its own z.
        if (std::abs(normal.z) > 1e-6f) {
            // With a parent at z 10 facing along z and a hit at z 4, this adds 6 and puts the
            // point at z 10.
            onPlane.z += glm::dot(parent->Position() - world, normal) / normal.z;
        }
        local = glm::vec2(parent->InverseTransformPoint(onPlane));
    }
    // The anchors' share of the local position. With local (150, 40) and anchored (50, 40) it is
    // (100, 0), so a point at (180, 10) becomes (80, 10).
    const glm::vec2 reference = glm::vec2(entity()->LocalPosition()) - m_Rect->AnchoredPosition();
    return local - reference;
}

platform::Routine FigureController::ScaleTo(glm::vec3 target, const char* doneLog) {
    const glm::vec3 start = entity()->LocalScale();
    for (double elapsed = platform::Time::DeltaTime(); elapsed < kGlideSeconds;
         elapsed += platform::Time::DeltaTime()) {
        entity()->SetLocalScale(glm::mix(start, target, static_cast<float>(elapsed / kGlideSeconds)));
        co_await platform::NextFrame();
    }
    entity()->SetLocalScale(target);
    if (doneLog) {
        platform::Log::Info(doneLog);
    }
}

platform::Routine FigureController::MoveTo(glm::vec2 target, const char* doneLog) {
    if (!m_Rect) {
        co_return;
    }
    const glm::vec2 start = m_Rect->AnchoredPosition();
    for (double elapsed = platform::Time::DeltaTime(); elapsed < kGlideSeconds;
         elapsed += platform::Time::DeltaTime()) {
        m_Rect->SetAnchoredPosition(glm::mix(start, target, static_cast<float>(elapsed / kGlideSeconds)));
        co_await platform::NextFrame();
    }
    m_Rect->SetAnchoredPosition(target);
    if (doneLog) {
        platform::Log::Info(doneLog);
    }
}

}  // namespace tessel
