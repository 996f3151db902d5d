#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/render/Sprite.h"

namespace tessel::scenes {

// The music switch's two pictures, drawn in white on clear so an image's colour tints them: a
// loudspeaker sending out sound waves (music on), and the loudspeaker crossed out (music off). Made
// once per process.
platform::SpritePtr SpeakerWithSoundIcon();
platform::SpritePtr SpeakerMutedIcon();

// A 64-pixel square picture in white on clear, inked where `ink` holds for a pixel's centre (pixels
// from the bottom left).
platform::SpritePtr DrawIcon(const std::function<bool(glm::vec2)>& ink, const char* name);

}  // namespace tessel::scenes
