#pragma once

#include "braingames/memory/SC_GamePlayManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace tessel {

// A falling ShapeCatch shape: from the moment it is switched on it falls along its own down axis at
// the manager's current speed, and is removed once it is below the floor of the drop row.
class SC_Objects : public platform::Behaviour {
public:
    platform::Ref<SC_GamePlayManager> man;

protected:
    void OnEnable() override;

private:
    platform::Routine Fall();
};

}  // namespace tessel
