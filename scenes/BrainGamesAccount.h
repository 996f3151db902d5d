#pragma once

namespace tessel::scenes {

// The brain-games hub's account panel beside the hub: the login, message and progress pages, the
// on-screen keyboard below them and the panel's click sound.
void AddAccountPanel();

}  // namespace tessel::scenes
