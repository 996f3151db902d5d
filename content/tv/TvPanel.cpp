/*
 * Builds one paused tween sequence at start, slide then turn, and plays it forwards to open the
 * panel and backwards to close it.
 */
#include "content/tv/TvPanel.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void TvPanel::Start() {
    platform::Entity* panel = entity();
    const glm::vec3 euler = glm::degrees(glm::eulerAngles(panel->LocalRotation()));
    m_TweenSequence = platform::Tweens::CreateSequence();
    m_TweenSequence.Append(
        platform::Tweens::LocalMoveX(panel, m_MoveDistance, m_MoveTime).SetEase(m_MoveEase));
    m_TweenSequence.Append(platform::Tweens::LocalRotate(panel, {euler.x, m_Angle, euler.z}, m_RotateTime)
                               .SetEase(m_RotateEase));
    // Kept after it finishes, because the same sequence is replayed in both directions until
    // OnDestroy kills it.
    m_TweenSequence.SetAutoKill(false);
    m_TweenSequence.Pause();
}

void TvPanel::OnDestroy() {
    m_TweenSequence.Kill();
}

void TvPanel::ShowPanel() {
    m_TweenSequence.PlayForward();
}

void TvPanel::HidePanel() {
    m_TweenSequence.PlayBackwards();
}

}  // namespace tessel
