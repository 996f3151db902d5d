#pragma once

#include "app/ui/Style.h"

namespace platform {
class Entity;
}
namespace platform::media {
class VideoPlayer;
}

namespace tessel {

class MediaPlayerControls;

// The layer of the time sliders' colliders, which the panels' seek pointing casts against.
inline constexpr const char* kMediaSliderLayer = "MediaSlider";

// A video's control panel on a world-space canvas under `parent`, closed until its owner opens it:
// play/pause, back and exit buttons, the time slider (with a collider the pointer seeks on), the time
// texts, the buffered bar and the volume slider with its icon. `player` is the player whose volume it
// sets. The panel is 600 by 220 units of `reading`'s size, and its words are sized to be read from
// its distance.
MediaPlayerControls* AddMediaControlsPanel(platform::Entity* parent, platform::media::VideoPlayer* player,
                                           const kit::Reading& reading);

}  // namespace tessel
