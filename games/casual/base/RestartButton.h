#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Starts the current casual game afresh: its saved board is emptied (score and best score stay), the
// progress record is saved, and the game comes back with no game in progress. On its button's click
// and, in the casual games' own scenes, on the Space key.
//
// A game hosted inside another scene (the brain-games collection, with its ReloadHandler) restarts
// through that host, which brings back only the game; Space is then left to the laser pointer, whose
// trigger key it is there.
class RestartButton : public platform::Behaviour {
public:
    void Restart();
    // The first half of a restart: the current game's board emptied and saved, and the progress
    // record saved, so that the game's next start begins a new game.
    static void ForgetCurrentGame();

protected:
    void Start() override;
    void Update() override;

private:
    bool m_Hosted = false;
};

}  // namespace tessel
