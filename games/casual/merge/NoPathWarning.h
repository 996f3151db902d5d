#pragma once

#include "games/casual/merge/GameController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Varnesse {

// Plays the warning's "Play" when the selected brick cannot reach the cell the player chose.
class NoPathWarning : public platform::Behaviour {
public:
    static constexpr const char* kPlayTrigger = "Play";

    platform::Ref<GameController> gameController;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Warn();
};

}  // namespace Varnesse
