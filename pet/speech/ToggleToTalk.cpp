#include "pet/speech/ToggleToTalk.h"

#include "platform/speech/OnDeviceSpeechRecognizer.h"

namespace tessel {

void ToggleToTalk::RecordButtonPressed() {
    if (Recognizer().IsRecording()) {
        StopRecording();
        SetIndicator(NotRecordingColor);
        return;
    }
    StartRecording();
    SetIndicator(RecordingColor);
}

// The recogniser ends its session at a final result; it starts again at once, in the same session.
void ToggleToTalk::OnFinalResults(const std::string& result) {
    SpeechToTextListener::OnFinalResults(result);
    platform::OnDeviceSpeechRecognizer& recognizer = Recognizer();
    if (!recognizer.IsRecording()) {
        return;
    }
    recognizer.StopIfRecording();
    Invoke("RestartListening", kRestartSeconds, [this] { StartRecognizer(); });
}

}  // namespace tessel
