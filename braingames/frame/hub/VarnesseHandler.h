#pragma once

#include "app/SceneSingleton.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace tessel {

// The brain-games hub.
class VarnesseHandler : public SceneSingleton<VarnesseHandler> {
public:
    // The object of the game being played.
    platform::Ref<platform::Entity> currentGame;
};

}  // namespace tessel
