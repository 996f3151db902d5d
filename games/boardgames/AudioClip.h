#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace tessel {

// A sound the board games play: its resource name and its length in seconds. Stands in for the
// platform's audio clip until the audio layer exists.
struct AudioClip {
    std::string Name;
    float Length = 0.0f;
};

// A non-positional audio source of the scene (the board games' SFX source); stands in for the
// platform's audio source.
class OneShotAudioSource {
public:
    virtual ~OneShotAudioSource() = default;
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
};

// Creates a one-shot positional source at a point that lives for the clip's length; stands in for
// creating a source object in the scene.
class PositionalAudio {
public:
    virtual ~PositionalAudio() = default;
    virtual void PlayClipAtPoint(const AudioClip& clip, glm::vec3 position, float volume) = 0;
};

}  // namespace tessel
