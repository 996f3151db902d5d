#pragma once

#include <string>

#include "app/seams/AppSeams.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// Views of the pet experience's parts that its other parts read before those parts exist in a scene
// (read and installed as app/seams/AppSeams.h describes; the defaults answer as if absent).

// The device speech listener: whether the user is speaking to the rabbit right now.
struct SpeechListenerView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("SpeechToTextListener");

    virtual ~SpeechListenerView() = default;
    virtual bool PlayerIsSpeaking() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // Raised by the listener at each start of a speech session; kept apart from any installed view.
    static inline platform::PerDevice<platform::Event<>> OnPlayerStartedSpeechSession;
};

// The help button of the phone's panels.
struct HelpToggleView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("HelpToggleButtonController");

    virtual ~HelpToggleView() = default;
    // Makes the button wiggle so that the user notices it.
    virtual void GetAttention() { AnsweredAsAbsent(this, __func__); }
};

// The experience's message banner.
struct MessageBannerView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("EphemeralMessageDisplay");

    struct Message {
        std::string text;
        bool interruptible = true;
        bool dismissable = true;
        bool showArrows = false;
    };
    virtual ~MessageBannerView() = default;
    // Shows a message of the normal kind.
    virtual void ShowMessage(const Message& message) {
        AnsweredAsAbsent(this, __func__);
        (void)message;
    }
};

}  // namespace tessel
