#pragma once

#include <memory>

#include "games/checkers/LocalTurnRelay.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Checkers {

class GameController;

// Plays the table's game on this client only (no room): keeps the turn and hands every click straight
// to the table's board view. Put it on the table object beside the game controller and board controller.
class LocalTableRelay : public platform::Behaviour {
public:
    Checkers::LocalTurnRelay* Relay() const { return m_Relay.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<Checkers::GameController> m_Controller;
    std::unique_ptr<Checkers::LocalTurnRelay> m_Relay;
};

}  // namespace Checkers
