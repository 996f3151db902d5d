#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

// The manager of MahjongMatch. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
// Its cards (`Card`) report to it: pairs, points, the board clock and the end of a board.
class MJ_GamePlayManager : public platform::Behaviour {
public:
    int32_t gameMode = 0;
    // What the score system reads at the end: pairs found, points scored and, once the time is up, the
    // mean time per cleared board (kept under the click count's name).
    int32_t correct = 0;
    int32_t score = 0;
    float totalNumberClicked = 0.0f;
    // The score as a whole number, written by the cards after each pair check.
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::AudioSource> audioSource;
    std::shared_ptr<platform::AudioClip> selectSound;
    // The objects tagged "Tiles" of the current board.
    std::vector<platform::Ref<platform::Entity>> Objects;
    // The seconds each cleared board took, and the clock of the current board, which runs while
    // calculateTime is set.
    std::vector<float> reactions;
    float timeTaken = 0.0f;
    bool calculateTime = false;
};

}  // namespace tessel
