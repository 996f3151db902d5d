#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/text/EnumNames.h"

namespace platform {

class Device;

// What the device's on-device recogniser answers when asked for access.
enum class SpeechAuthorization : int32_t { Authorized = 0, Denied = 1, NotDetermined = 2, Restricted = 3 };

// One scripted result of the on-device recogniser: the whole text so far, or an error's text.
struct OnDeviceSpeechItem {
    enum class Kind { Partial, Final, Error };
    Kind kind = Kind::Partial;
    std::string text;
};

// The simulated microphone and what the speech recognisers of one device will hear: tests and the
// runner push to it, the recognisers take from it on the device's frame. Nothing here is shared
// between devices.
class SpeechInputScript {
public:
    static SpeechInputScript& Of(Device& device);
    static SpeechInputScript& Current();

    // The microphone level, 0 to 100, held until changed; HoldLevel falls back to 0 after `seconds`.
    void SetLevel(int32_t level);
    void HoldLevel(int32_t level, double seconds);
    int32_t Level() const;

    // The transcripts the cloud recogniser answers, one answer per recording, in order.
    void QueueCloudAnswer(std::string transcript) { m_CloudAnswers.push_back(std::move(transcript)); }
    std::optional<std::string> TakeCloudAnswer();
    size_t PendingCloudAnswers() const { return m_CloudAnswers.size(); }

    // The on-device recogniser's results, delivered one a frame while it records.
    void QueueOnDevice(OnDeviceSpeechItem item) { m_OnDevice.push_back(std::move(item)); }
    std::optional<OnDeviceSpeechItem> TakeOnDevice();
    size_t PendingOnDevice() const { return m_OnDevice.size(); }

    // Whether the device has an on-device recogniser, what it answers when asked for access, and
    // whether it can be used right now.
    bool deviceHasRecognizer = true;
    SpeechAuthorization authorization = SpeechAuthorization::Authorized;
    bool available = true;

    // Whether a voice recorder of this device is alive and transmitting: the room's voice chat
    // holds the microphone.
    static bool MicrophoneHeldByVoiceChat();

private:
    int32_t m_Level = 0;
    std::optional<double> m_LevelUntil;
    std::deque<std::string> m_CloudAnswers;
    std::deque<OnDeviceSpeechItem> m_OnDevice;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::SpeechAuthorization> {
    using A = platform::SpeechAuthorization;
    static constexpr platform::EnumEntry<A> entries[] = {{A::Authorized, "Authorized"},
                                                         {A::Denied, "Denied"},
                                                         {A::NotDetermined, "NotDetermined"},
                                                         {A::Restricted, "Restricted"}};
};
