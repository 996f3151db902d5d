#pragma once

namespace platform {
class Entity;
}

namespace Mindloft::Audio {
class AudioManager;
}

namespace tessel::scenes {

// The training programme's audio under `root`: a mixer with the music and effects volumes and the
// music pitch, the music manager with its two crossfading sources, the effects manager and the
// audio hub over them.
Mindloft::Audio::AudioManager* BuildTrainingAudio(platform::Entity* root);

}  // namespace tessel::scenes
