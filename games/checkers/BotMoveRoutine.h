#pragma once

#include <memory>

#include "games/boardgames/DelayedCalls.h"

namespace Checkers {

class Core;
class GameController;

// The bot's turn loop for Black, run only on the client of the White seat: while Black is to move and
// the game goes on, wait the bot's move time, then play one move (a continued capture loops again).
class BotMoveRoutine : public std::enable_shared_from_this<BotMoveRoutine> {
public:
    BotMoveRoutine(Checkers::GameController& controller, Checkers::Core& core, tessel::DelayedCalls& timer);

    void Start();
    void Stop();
    bool IsRunning() const { return m_Running; }

private:
    void Loop();
    void Move();
    void Finish();

    Checkers::GameController& m_Controller;
    Checkers::Core& m_Core;
    tessel::DelayedCalls& m_Timer;
    tessel::DelayedCalls::Handle m_Wait = 0;
    bool m_Running = false;
};

}  // namespace Checkers
