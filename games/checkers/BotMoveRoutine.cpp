/*
 * Plays Black's turn as a chain of timed calls: `Start` enters `Loop`, which sets a wait, and
 * `Move` then sends the chosen piece and square to the relay as clicks and loops again. The object
 * must be owned by a `shared_ptr`, or the timer callback finds nothing to run.
 */
#include "games/checkers/BotMoveRoutine.h"

#include "games/checkers/Core.h"
#include "games/checkers/GameController.h"

namespace Checkers {

BotMoveRoutine::BotMoveRoutine(Checkers::GameController& controller, Checkers::Core& core,
                               tessel::DelayedCalls& timer)
    : m_Controller(controller), m_Core(core), m_Timer(timer) {}

void BotMoveRoutine::Start() {
    if (m_Controller.CurrentUserColor != UserColor::White) {
        return;
    }
    m_Running = true;
    m_Core.SetBotMoveActive(true);
    Loop();
}

void BotMoveRoutine::Stop() {
    if (m_Wait != 0) {
        m_Timer.Cancel(m_Wait);
        m_Wait = 0;
    }
    // `Move` tests this after its clicks, so a stop during them prevents another wait.
    m_Running = false;
}

void BotMoveRoutine::Finish() {
    m_Running = false;
}

void BotMoveRoutine::Loop() {
    if (m_Core.CurrentMoveColor() != CheckerColor::Black) {
        // Of the ways out of this routine, only this one clears the core's two flags; a stop or
        // the game's end leaves them as they are.
        m_Core.SetBotMoveActive(false);
        m_Core.SetIsBeatProcessActive(false);
        Finish();
        return;
    }
    if (m_Core.GameEnd) {
        Finish();
        return;
    }
    float wait = m_Controller.BoardViewCompoennt ? m_Controller.BoardViewCompoennt->AIMoveTime() : 1.0f;
    std::weak_ptr<BotMoveRoutine> weak = weak_from_this();
    m_Wait = m_Timer.Invoke(wait, [weak] {
        if (auto self = weak.lock()) {
            // The call has fired, so its handle must not be cancelled by a later `Stop`.
            self->m_Wait = 0;
            self->Move();
        }
    });
}

void BotMoveRoutine::Move() {
    // The game may have ended (a concession) during the wait.
    if (!m_Running || m_Core.GameEnd) {
        Finish();
        return;
    }
    // The move passes the turn, which replaces this routine; keep it alive until it has returned.
    auto self = shared_from_this();
    if (m_Core.CurrentMoveColor() == CheckerColor::Black) {
        auto choice = m_Core.ChooseBotMove([this](size_t count) { return m_Controller.RandomIndex(count); });
        if (!choice || !m_Controller.Relay) {
            Finish();
            return;
        }
        m_Controller.Relay->ClickChecker(choice->CheckerId, UserColor::Black);
        m_Controller.Relay->ClickSquare(choice->SquareId, UserColor::Black);
    }
    if (m_Running) {
        Loop();
    }
}

}  // namespace Checkers
