#pragma once

#include "platform/render/Sprite.h"

namespace tessel::scenes {

// The phone screen's pictures, in white on clear so an image's colour tints them. The play mode: two
// people (no mode chosen yet) or one (playing alone), each also in a ring for while the play-mode
// panel is open; and the record button's dot. Made once per process.
platform::SpritePtr PlayModeNeutralIcon();
platform::SpritePtr PlayModeNeutralSelectedIcon();
platform::SpritePtr PlayModeSinglePlayerIcon();
platform::SpritePtr PlayModeSinglePlayerSelectedIcon();
platform::SpritePtr RecordDotIcon();

}  // namespace tessel::scenes
