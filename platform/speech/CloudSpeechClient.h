#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/json/Json.h"

namespace platform {

// The cloud recogniser's answer: its transcripts, best first. As JSON:
// {"transcripts":[{"text":"hop","confidence":0.9}]}.
struct CloudSpeechResponse {
    struct Transcript {
        std::string text;
        double confidence = 0.0;
        static Transcript FromJson(const json::Json& value);
    };
    std::vector<Transcript> transcripts;

    static CloudSpeechResponse FromJson(const json::Json& value);
    // No transcripts when the text is not such JSON.
    static CloudSpeechResponse FromText(std::string_view text);
    static std::string TextOf(const std::vector<Transcript>& transcripts);
};

// Records the user and has the cloud service recognise the recording. In this build no service is
// reached: what the recogniser hears comes from the device's SpeechInputScript. Everything is
// reported on the device's frame: recording started the frame after the start, recording complete
// the frame after the stop, followed by recognition started with the language, and recognition
// complete with the answer `recognitionLatency` seconds later.
class CloudSpeechClient : public Behaviour {
public:
    static constexpr double kConfidence = 0.9;

    std::string serviceAddress;
    std::string serviceKey;
    std::string languageCode = "en-US";
    float recognitionLatency = 0.5f;

    Event<> OnRecordStart;
    Event<> OnRecordComplete;
    Event<std::string> OnTranslateStart;
    Event<std::string> OnTranslateComplete;

    void StartRecording();
    void StopRecording();
    // Ends a recording or a recognition without reporting anything more.
    void CancelAndCleanUp();
    bool IsRecording() const { return m_Phase == Phase::Starting || m_Phase == Phase::Recording; }
    // The microphone level while recording, else 0.
    int32_t VoiceLevel() const;
    // Whether the last recording started with the microphone free of the room's voice chat.
    std::optional<bool> MicrophoneWasFreeAtStart() const { return m_MicrophoneFree; }

protected:
    void Update() override;

private:
    enum class Phase { Idle, Starting, Recording, Stopping, Recognising };

    Phase m_Phase = Phase::Idle;
    int64_t m_PhaseFrame = 0;
    double m_AnswerDue = 0.0;
    std::optional<bool> m_MicrophoneFree;
};

}  // namespace platform
