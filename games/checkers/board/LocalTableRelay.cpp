/*
 * Creates the turn relay for a game on one client, gives it the board controller as its receiver
 * and publishes it on the game controller.
 */
#include "games/checkers/board/LocalTableRelay.h"

#include "games/checkers/GameController.h"
#include "games/checkers/board/BoardController.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"

namespace Checkers {

void LocalTableRelay::Awake() {
    auto* controller = GetComponent<Checkers::GameController>();
    if (!controller) {
        platform::Log::Error("[Checkers] '" + entity()->Name() +
                             "' has no game controller for its local game");
        return;
    }
    m_Controller = platform::Ref<Checkers::GameController>(controller);
    m_Relay = std::make_unique<Checkers::LocalTurnRelay>(*controller);
    m_Relay->SetReceiver(GetComponent<tessel::BoardController>());
    controller->Relay = m_Relay.get();
}

void LocalTableRelay::OnDestroy() {
    // The relay dies with this component, so the controller's raw pointer to it is cleared; a
    // relay put there since by another owner stays.
    if (m_Controller && m_Controller->Relay == m_Relay.get()) {
        m_Controller->Relay = nullptr;
    }
}

}  // namespace Checkers
