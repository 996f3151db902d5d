#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace tessel {

// A sound the board games play: its resource name and its length in seconds.
struct AudioClip {
    std::string Name;
    float Length = 0.0f;
};

// A non-positional audio source of the scene (the board games' SFX source).
class OneShotAudioSource {
public:
    virtual ~OneShotAudioSource() = default;
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
};

// Creates a one-shot positional source at a point that lives for the clip's length.
class PositionalAudio {
public:
    virtual ~PositionalAudio() = default;
    virtual void PlayClipAtPoint(const AudioClip& clip, glm::vec3 position, float volume) = 0;
};

}  // namespace tessel
