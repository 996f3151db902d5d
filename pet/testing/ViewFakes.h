#pragma once

#include "app/seams/AppSeams.h"
#include "pet/entry/PetSeams.h"

namespace tessel::pettesting {

// A VR video player that plays while told to.
struct PlayingVideo : VideoPlayerView {
    bool playing = false;
    bool CurrentlyPlayingVideo() const override { return playing; }
};

// A speech listener whose user speaks while told to.
struct SpeakingListener : SpeechListenerView {
    bool speaking = false;
    bool PlayerIsSpeaking() const override { return speaking; }
};

}  // namespace tessel::pettesting
