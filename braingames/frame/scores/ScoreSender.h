#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"

namespace tessel {

// The one point through which a brain game hands its finished result to the programme's score layer,
// and learns the user's and the overall best score of the game being played.
class ScoreSender : public platform::Behaviour {
public:
    int32_t score = 0;
    int32_t gameId = 0;
    int32_t points = 0;
    int32_t isSending = 0;
    int32_t userHighScore = 0;
    int32_t globalHighScore = 0;
    // The template of the new-best effect, placed under the running game's object.
    std::string highScoreAdditional;

    // Asks for the user's best, the overall best and the user's category total of a game; the answers
    // arrive later and each sets its fields.
    void GetHighScores(int32_t gameId);
    // Hands gameId, score and points to the score layer; a score above userHighScore is a new best.
    void Send();
    void GetTrackPoints() {}

protected:
    void Awake() override;

private:
    void ShowNewBest();
};

}  // namespace tessel
