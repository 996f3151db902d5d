#pragma once

#include "platform/render/Sprite.h"

namespace tessel::scenes {

// The music switch's two pictures, drawn in white on clear so an image's colour tints them: a
// loudspeaker sending out sound waves (music on), and the loudspeaker crossed out (music off). Made
// once per process.
platform::SpritePtr SpeakerWithSoundIcon();
platform::SpritePtr SpeakerMutedIcon();

}  // namespace tessel::scenes
