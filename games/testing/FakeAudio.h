#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/boardgames/AudioClip.h"

namespace tessel::testing {

struct PlayedSound {
    std::string clip;
    bool positional = false;
    glm::vec3 position{0.0f};
    float volume = 0.0f;
    double time = 0.0;
};

// Records every sound the board games play, in order, on either kind of source.
class FakeAudio : public OneShotAudioSource, public PositionalAudio {
public:
    std::vector<PlayedSound> played;
    // The clock of the recorded times, when the test has one.
    std::function<double()> clock;

    void PlayOneShot(const AudioClip& clip, float volume) override {
        played.push_back({clip.Name, false, glm::vec3(0.0f), volume, clock ? clock() : 0.0});
    }
    void PlayClipAtPoint(const AudioClip& clip, glm::vec3 position, float volume) override {
        played.push_back({clip.Name, true, position, volume, clock ? clock() : 0.0});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& sound : played) {
            names.push_back(sound.clip);
        }
        return names;
    }
};

}  // namespace tessel::testing
