#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// Narrow views of the pet experience's parts that other pieces read before those parts exist in a
// scene (installed with Seam<T>::Set from app/seams/AppSeams.h; the defaults answer as if absent).

// The device speech listener: whether the user is speaking to the rabbit right now.
struct SpeechListenerView {
    virtual ~SpeechListenerView() = default;
    virtual bool PlayerIsSpeaking() const { return false; }
    // Raised by the listener at each start of a speech session; kept apart from any installed view.
    static inline platform::PerDevice<platform::Event<>> OnPlayerStartedSpeechSession;
};

// The experience's message banner.
struct MessageBannerView {
    struct Message {
        std::string text;
        bool interruptible = true;
        bool dismissable = true;
        bool showArrows = false;
    };
    virtual ~MessageBannerView() = default;
    // Shows a message of the normal kind.
    virtual void ShowMessage(const Message& message) { (void)message; }
};

}  // namespace tessel
