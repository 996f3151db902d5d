#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "training/minigames/MiniGameSeams.h"
#include "training/minigames/arena/PlayerStand.h"

namespace Mindloft::Rooms::Void {

class VoidAnimator;

// The arena room the training games are played in: its stand and its animator, reached by the game
// scenes through the room view.
class VoidController : public platform::Behaviour, public IArenaRoom {
public:
    // Scene settings.
    platform::Ref<Void::PlayerStand> _playerStand;
    platform::Ref<VoidAnimator> _animator;

    // The room that woke last on this device.
    static VoidController* Instance() { return _instance->Get(); }

    Void::PlayerStand* PlayerStand() override;
    VoidAnimator* Animator() const { return _animator.Get(); }
    void EnableFrontColumnLights(bool enable) override;

protected:
    void Awake() override;

private:
    static inline platform::PerDevice<platform::Ref<VoidController>> _instance;
    tessel::SeamInstall<IArenaRoom> m_Install{*this};
};

}  // namespace Mindloft::Rooms::Void
