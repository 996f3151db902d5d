#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
class ParticleSystem;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

// The manager of RainRipples, a non-timer game that ends after a fixed number of answers. The game has
// no entry in the frame's mode dispatch and starts by itself: it lives in the play area, so it starts
// when the menu shows the play area, and the mode buttons hand it the mode. Each turn a shower of
// rain falls on the water; when it stops, four numbers show and the player picks how many drops fell.
class RR_GamePlayManager : public platform::Behaviour {
public:
    // The count bounds for the answers given so far: the count is drawn in [min, max).
    struct CountBounds {
        int32_t min = 0;
        int32_t max = 0;
    };

    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t correctPoints = 0;
    int32_t score = 0;
    int32_t correctAns = 0;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::ui::Text> _finalScore;
    platform::Ref<platform::ui::Text> _OutOf;
    bool isRight = false;
    int32_t userAns = 0;
    // Each with a label, an image and a button in its children.
    std::array<platform::Ref<platform::Entity>, 4> buttons;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    int32_t gameMode = 0;
    int32_t maxRipple = 2;
    int32_t minRipple = 2;
    int32_t rainMin = 0;
    int32_t rainMax = 0;
    std::array<int32_t, 4> opt{};
    bool checkParticles = false;
    bool _ReactionTime = false;
    float reactiontime = 0.0f;
    float responsetime = 0.0f;
    // What the score manager reads at the end, with the counters above.
    float finalReactionTime = 0.0f;
    platform::Ref<platform::ParticleSystem> rippleParticle;
    platform::Ref<platform::ParticleSystem> _particleSystem;
    bool isGameActive = false;

    // How long a shower lasts: at a + 1 drops a second it lets exactly a drops fall for every count
    // the game draws (1 to 13).
    static constexpr float kShowerSeconds = 0.95f;

    static CountBounds BoundsFor(int32_t answersGiven);
    // Answers in a game of the mode: 10, 15 or 20 (0 for another mode).
    static int32_t LengthOf(int32_t mode);

    void SetGamemode(int32_t mode) { gameMode = mode; }
    void Click(platform::ui::Text* label);
    void Instantiate();
    void ChangePosition();
    void ParticlePlay();
    void DisableButtons();
    void OutOf();
    void Deactivator();
    void TimeCalculator() { responsetime += reactiontime; }
    void Resseter() { reactiontime = 0.0f; }
    platform::Routine DoCheck();
    platform::Routine DoCheckImages();
    platform::Routine IsGameOver();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    platform::Routine StartShowers();
    void ShowChoices();
};

}  // namespace tessel
