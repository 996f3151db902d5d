#pragma once

#include "pet/speech/SpeechToTextListener.h"

namespace tessel {

// Tap to start listening and tap again to stop; between results the phone keeps listening.
class ToggleToTalk : public SpeechToTextListener {
public:
    static constexpr float kRestartSeconds = 0.1f;

    void RecordButtonPressed();

protected:
    void OnFinalResults(const std::string& result) override;
};

}  // namespace tessel
