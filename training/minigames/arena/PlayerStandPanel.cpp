/*
 * Slides a panel's anchor between its closed and open heights. Enable only works out the target
 * and the speed and turns m_UpdatesOn on; Update moves the anchor frame by frame, then records the
 * new state and raises Toggled. The event therefore comes from a later Update, never from inside
 * Enable.
 */
#include "training/minigames/arena/PlayerStandPanel.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/math/Vector.h"
#include "platform/ui/Text.h"
#include "training/minigames/EventSlot.h"

namespace Mindloft::Rooms::Void {

namespace {

// Compared with a squared length, so a slide ends within 1e-5 units of its target.
constexpr float kArrivalSquaredDistance = 1e-10f;

}  // namespace

void PlayerStandPanel::Enable(bool enable) {
    if (!_anchor) {
        return;
    }
    glm::vec3 from = _anchor->LocalPosition();
    _targetPosition = from;
    _targetPosition.z = enable ? TARGET_HEIGHT_OPEN : TARGET_HEIGHT_CLOSED;
    m_ArriveAtOnce = m_ToggleDuration <= 0.0f;
    // Speed comes from the distance left, so a slide turned round midway still takes the full
    // duration: 1.25 units in 0.5 s is 2.5 per second, 0.625 units is 1.25. A duration of zero or
    // less skips the division.
    _delta = m_ArriveAtOnce ? 0.0f : glm::length(_targetPosition - from) / m_ToggleDuration;
    if (!enable) {
        SetText(std::nullopt);
    }
    m_UpdatesOn = true;
}

void PlayerStandPanel::Update() {
    if (!m_UpdatesOn || !_anchor) {
        return;
    }
    glm::vec3 position = _anchor->LocalPosition();
    if (m_ArriveAtOnce) {
        position = _targetPosition;
    } else {
        position = platform::math::MoveTowards(position, _targetPosition,
                                               static_cast<float>(platform::Time::DeltaTime()) * _delta);
    }
    _anchor->SetLocalPosition(position);
    glm::vec3 left = position - _targetPosition;
    if (glm::dot(left, left) >= kArrivalSquaredDistance) {
        return;
    }
    _anchor->SetLocalPosition(_targetPosition);
    // Cleared before Toggled is raised, so a handler that calls Enable starts a slide that stays
    // on.
    m_UpdatesOn = false;
    m_ArriveAtOnce = false;
    // Exact comparison works because Enable assigned z from this same constant.
    m_IsEnabled = _targetPosition.z == TARGET_HEIGHT_OPEN;
    MiniGames::Raise(Toggled, this, m_IsEnabled);
}

void PlayerStandPanel::SetText(const std::optional<std::string>& text) {
    if (!_label) {
        return;
    }
    _label->SetText(text.value_or(""));
    _label->entity()->SetActive(text.has_value() && !text->empty());
}

void PlayerStandPanel::SetColor(const platform::Color& color) {
    if (_label) {
        _label->SetColor(color);
    }
}

}  // namespace Mindloft::Rooms::Void
