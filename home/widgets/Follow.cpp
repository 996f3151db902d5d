/*
 * Start makes a single move tween, and Update re-aims it when the target's position differs from
 * the one last aimed at.
 */
#include "home/widgets/Follow.h"

#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void Follow::Start() {
    const platform::Entity* followed = target.Get();
    if (!followed) {
        return;
    }
    m_TargetPosition = followed->Position();
    m_Move = platform::Tweens::Move(entity(), m_TargetPosition, kSeconds);
    // A finished tween has to stay alive, because Update restarts it when the target moves later.
    m_Move.SetAutoKill(false);
}

void Follow::Update() {
    const platform::Entity* followed = target.Get();
    if (!followed || !m_Move || followed->Position() == m_TargetPosition) {
        return;
    }
    m_TargetPosition = followed->Position();
    m_Move.ChangeEndValue(m_TargetPosition, true).Restart();
}

}  // namespace tessel
