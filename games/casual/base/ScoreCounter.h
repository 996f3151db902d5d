#pragma once

#include <cstdint>
#include <memory>

#include "games/casual/progress/GameState.h"
#include "games/casual/progress/Subscription.h"
#include "games/casual/progress/UserProgress.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// The current game's score as a number, following the progress record (which names the current
// game) and that game's state, from its start until it goes.
class ScoreCounter : public platform::Behaviour {
public:
    virtual int32_t Value() const;

protected:
    void Start() override;
    void OnDestroy() override;
    const std::shared_ptr<GameState>& State() const { return m_State; }

private:
    void OnProgressUpdate();
    void Show();

    platform::Ref<platform::ui::Text> m_Text;
    std::shared_ptr<GameState> m_State;
    Subscription<UserProgress> m_Progress;
    Subscription<GameState> m_StateUpdate;
};

}  // namespace tessel
