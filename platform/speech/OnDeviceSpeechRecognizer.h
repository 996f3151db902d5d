#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/speech/SpeechInputScript.h"

namespace platform {

class Device;

// The phone's own recogniser, one per device. What it hears comes from the device's
// SpeechInputScript: while it records, one queued result a frame is reported (partial and final
// results carry the whole text so far); results queued while it does not record wait for the next
// start. A final result leaves it recording: its callers stop it. Every notification arrives on the
// device's frame.
class OnDeviceSpeechRecognizer {
public:
    static OnDeviceSpeechRecognizer& Of(Device& device);
    static OnDeviceSpeechRecognizer& Current();

    explicit OnDeviceSpeechRecognizer(Device& device);
    ~OnDeviceSpeechRecognizer();
    OnDeviceSpeechRecognizer(const OnDeviceSpeechRecognizer&) = delete;
    OnDeviceSpeechRecognizer& operator=(const OnDeviceSpeechRecognizer&) = delete;

    Event<SpeechAuthorization> OnAuthorizationFetched;
    Event<bool> OnAvailabilityChanged;
    Event<std::string> OnErrorDuringRecording;
    Event<std::string> OnErrorOnStartRecording;
    Event<std::string> OnPartialResults;
    Event<std::string> OnFinalResults;

    bool ExistsOnDevice() const;
    // Answers the scripted authorisation on the next frame.
    void RequestAccess();
    bool IsRecording() const { return m_Recording; }
    // Refused with an error on the next frame while the recogniser is unavailable.
    void StartRecording(bool partialResults);
    void StopIfRecording() { m_Recording = false; }
    // Whether the last recording started with the microphone free of the room's voice chat.
    std::optional<bool> MicrophoneWasFreeAtStart() const { return m_MicrophoneFree; }

    static constexpr const char* kUnavailableError = "Speech recognition is not available right now";

private:
    void Deliver();
    void Report(const OnDeviceSpeechItem& item);

    Device* m_Device;
    int m_HookToken = 0;
    bool m_Recording = false;
    bool m_PartialResults = true;
    bool m_AccessAsked = false;
    bool m_StartRefused = false;
    bool m_LastAvailable = true;
    std::optional<bool> m_MicrophoneFree;
};

}  // namespace platform
