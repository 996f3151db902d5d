/*
 * On waking, publishes this object as the current device's holder, then looks up the scene's
 * account client and score hand-off.
 */
#include "braingames/frame/scores/Main.h"

#include "braingames/frame/account/Web.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "platform/core/World.h"

namespace tessel {

void Main::Awake() {
    s_Instance = platform::Ref<Main>(this);
    Web = platform::FindFirst<::tessel::Web>();
    ScoreSender = platform::FindFirst<::tessel::ScoreSender>();
}

}  // namespace tessel
