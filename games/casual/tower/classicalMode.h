#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace tessel {

// A music mode of the tower menu; its button chooses it (see MusicModeChoice).
class classicalMode : public platform::Behaviour {
public:
    bool ClassicalExaminer = false;
    platform::Ref<platform::Entity> me;

    void ClickMe();
};

}  // namespace tessel
