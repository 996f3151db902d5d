#pragma once

#include "platform/render/Sprite.h"

namespace tessel::scenes {

// The record button's three pictures, in white on clear so the button's words colour tints them: a
// microphone (ready to listen), a square (stop listening) and three dots (thinking). Made once per
// process.
platform::SpritePtr MicrophoneIcon();
platform::SpritePtr StopRecordingIcon();
platform::SpritePtr ThinkingIcon();

}  // namespace tessel::scenes
