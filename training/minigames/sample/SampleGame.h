#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

namespace tessel {
class ScoreManager;
}

namespace Mindloft::MiniGames {

class GameController;

// A small game for trying the training programme end to end: a row of lamps lights up one after
// another while the score climbs on the stand, and after a set time the run ends with the score, the
// level and the completion it was given. Its tutorial is a short wait that ends by itself.
class SampleGame : public platform::Behaviour {
public:
    // Scene settings.
    platform::Ref<GameController> _gameController;
    platform::Ref<tessel::ScoreManager> _scoreManager;
    std::vector<platform::Ref<platform::MeshRenderer>> _lamps;
    std::shared_ptr<platform::Material> _litMaterial;
    std::shared_ptr<platform::Material> _darkMaterial;
    // Seconds of game time.
    float _tutorialSeconds = 1.0f;
    float _playSeconds = 4.0f;
    float _lampSeconds = 0.5f;
    // How the run ends: with this score and level (counted from 0) when completed, else left unfinished.
    int32_t _finalScore = 120;
    int32_t _endLevel = 1;
    bool _completes = true;

    // The lamp lit now; -1 while none is.
    int32_t LitLamp() const { return m_LitLamp; }

protected:
    void Awake() override;

private:
    platform::Routine Tutorial();
    platform::Routine Play(int32_t startLevel);
    void Finish();
    void Stop();
    void Light(int32_t lamp);

    int32_t m_LitLamp = -1;
    // Set while the run ends itself, so that the stop it causes does not cut its own routine short.
    bool m_Finishing = false;
};

}  // namespace Mindloft::MiniGames
