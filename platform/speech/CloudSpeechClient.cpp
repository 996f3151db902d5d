/*
 * Plays a cloud recogniser as a small state machine that Update moves along: Starting, Recording,
 * Stopping, Recognising, then back to Idle. The public calls only change the phase and note the
 * frame, while Update raises the events, so callers are never notified from inside their own call.
 * The words come from the device's SpeechInputScript and leave as JSON text, which FromText reads
 * back.
 */
#include "platform/speech/CloudSpeechClient.h"

#include "platform/core/Clock.h"
#include "platform/json/JsonReader.h"
#include "platform/speech/SpeechInputScript.h"

namespace platform {

CloudSpeechResponse::Transcript CloudSpeechResponse::Transcript::FromJson(const json::Json& value) {
    Transcript transcript;
    json::JsonReader reader(value);
    reader.Read("text", transcript.text);
    reader.Read("confidence", transcript.confidence);
    return transcript;
}

CloudSpeechResponse CloudSpeechResponse::FromJson(const json::Json& value) {
    CloudSpeechResponse response;
    json::JsonReader reader(value);
    reader.Read("transcripts", response.transcripts);
    return response;
}

CloudSpeechResponse CloudSpeechResponse::FromText(std::string_view text) {
    std::optional<json::Json> parsed = json::Parse(text);
    // Text that does not parse gives the same result as an answer with no transcripts.
    return parsed ? FromJson(*parsed) : CloudSpeechResponse{};
}

std::string CloudSpeechResponse::TextOf(const std::vector<Transcript>& transcripts) {
    // Starts as an array, so an empty list is still written as "transcripts":[].
    json::Json list = json::Json::array();
    for (const Transcript& transcript : transcripts) {
        list.push_back({{"text", transcript.text}, {"confidence", transcript.confidence}});
    }
    return json::Dump(json::Json{{"transcripts", list}});
}

void CloudSpeechClient::StartRecording() {
    if (IsRecording()) {
        return;
    }
    m_MicrophoneFree = !SpeechInputScript::MicrophoneHeldByVoiceChat();
    m_Phase = Phase::Starting;
    m_PhaseFrame = Time::FrameCount();
}

void CloudSpeechClient::StopRecording() {
    // IsRecording covers Starting as well, so a stop in the same frame as the start goes straight
    // to Stopping and OnRecordStart is not raised for that round.
    if (!IsRecording()) {
        return;
    }
    m_Phase = Phase::Stopping;
    m_PhaseFrame = Time::FrameCount();
}

void CloudSpeechClient::CancelAndCleanUp() {
    m_Phase = Phase::Idle;
}

int32_t CloudSpeechClient::VoiceLevel() const {
    return m_Phase == Phase::Recording ? SpeechInputScript::Current().Level() : 0;
}

void CloudSpeechClient::Update() {
    // Compares frame numbers because a call may come before or after this Update in the same
    // frame; either way the step waits for a later frame.
    const bool nextFrame = Time::FrameCount() > m_PhaseFrame;
    switch (m_Phase) {
        case Phase::Starting:
            if (nextFrame) {
                m_Phase = Phase::Recording;
                OnRecordStart.Invoke();
            }
            break;
        case Phase::Stopping:
            if (nextFrame) {
                m_Phase = Phase::Recognising;
                // With the default latency of 0.5, a stop handled at 10.0 seconds is answered in
                // the first Update at or after 10.5.
                m_AnswerDue = Time::Now() + recognitionLatency;
                OnRecordComplete.Invoke();
                OnTranslateStart.Invoke(languageCode);
            }
            break;
        case Phase::Recognising:
            if (Time::Now() >= m_AnswerDue) {
                // Idle is set before the event, so a listener can start the next recording from
                // inside it without that being overwritten.
                m_Phase = Phase::Idle;
                std::vector<CloudSpeechResponse::Transcript> transcripts;
                // The answer is taken only now, so a round cancelled earlier leaves it queued for
                // the next one.
                if (std::optional<std::string> heard = SpeechInputScript::Current().TakeCloudAnswer()) {
                    transcripts.push_back({*heard, kConfidence});
                }
                OnTranslateComplete.Invoke(CloudSpeechResponse::TextOf(transcripts));
            }
            break;
        case Phase::Idle:
        case Phase::Recording:
            break;
    }
}

}  // namespace platform
