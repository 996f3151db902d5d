/*
 * Finds the object by its name at Start, so Player() holds nothing before then.
 */
#include "training/minigames/hideandseek/HiddingSpot.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace Mindloft::MiniGames::HideAndSeek {

void HiddingSpot::Start() {
    m_Player = platform::Ref<platform::Entity>(platform::FindEntity("Player"));
}

}  // namespace Mindloft::MiniGames::HideAndSeek
