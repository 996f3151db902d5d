/*
 * Simulates the phone's recogniser for one device. Requests only set flags or are refused, and
 * Deliver, hooked into the device's input phase, turns those flags and the scripted results into
 * events once a frame. Nothing is therefore raised from inside a caller's own request.
 */
#include "platform/speech/OnDeviceSpeechRecognizer.h"

#include <memory>

#include "platform/core/Device.h"
#include "platform/core/Frame.h"
#include "platform/core/PerDevice.h"

namespace platform {

OnDeviceSpeechRecognizer& OnDeviceSpeechRecognizer::Of(Device& device) {
    static PerDeviceObject<OnDeviceSpeechRecognizer> recognizers;
    // The instance is made on first use and kept with the device's statics, so each device gets
    // its own.
    return recognizers.In(device.Statics(),
                          [&device] { return std::make_shared<OnDeviceSpeechRecognizer>(device); });
}

OnDeviceSpeechRecognizer& OnDeviceSpeechRecognizer::Current() {
    return Of(*Device::Current());
}

OnDeviceSpeechRecognizer::OnDeviceSpeechRecognizer(Device& device) : m_Device(&device) {
    // Starts from the script's present value, so a device that is unavailable from the outset does
    // not report a change on its first frame.
    m_LastAvailable = SpeechInputScript::Of(device).available;
    // Delivered with the device's other input, before any component's Update.
    m_HookToken = device.AddFrameHook(FramePhase::HeadsetInput, [this] { Deliver(); });
}

OnDeviceSpeechRecognizer::~OnDeviceSpeechRecognizer() {
    // The hook captured `this`, so it must go before the object does.
    m_Device->RemoveFrameHook(m_HookToken);
}

bool OnDeviceSpeechRecognizer::ExistsOnDevice() const {
    return SpeechInputScript::Of(*m_Device).deviceHasRecognizer;
}

void OnDeviceSpeechRecognizer::RequestAccess() {
    m_AccessAsked = true;
}

void OnDeviceSpeechRecognizer::StartRecording(bool partialResults) {
    if (m_Recording) {
        return;
    }
    if (!SpeechInputScript::Of(*m_Device).available) {
        // The refusal is only noted here; Deliver reports it on its next run.
        m_StartRefused = true;
        return;
    }
    m_MicrophoneFree = !SpeechInputScript::MicrophoneHeldByVoiceChat();
    m_PartialResults = partialResults;
    m_Recording = true;
}

// The order is fixed: access, availability, refusal, then at most one result. If the script turns
// unavailable and a start is refused in the same frame, listeners hear "unavailable" first and the
// refusal second.
void OnDeviceSpeechRecognizer::Deliver() {
    SpeechInputScript& script = SpeechInputScript::Of(*m_Device);
    if (m_AccessAsked) {
        // Cleared before the event, so a listener that asks again is answered on the next frame
        // and the request is not lost.
        m_AccessAsked = false;
        OnAuthorizationFetched.Invoke(script.authorization);
    }
    if (script.available != m_LastAvailable) {
        m_LastAvailable = script.available;
        if (!m_LastAvailable) {
            m_Recording = false;
        }
        OnAvailabilityChanged.Invoke(m_LastAvailable);
    }
    if (m_StartRefused) {
        m_StartRefused = false;
        OnErrorOnStartRecording.Invoke(kUnavailableError);
    }
    if (!m_Recording) {
        return;
    }
    if (std::optional<OnDeviceSpeechItem> item = script.TakeOnDevice()) {
        Report(*item);
    }
}

void OnDeviceSpeechRecognizer::Report(const OnDeviceSpeechItem& item) {
    switch (item.kind) {
        case OnDeviceSpeechItem::Kind::Partial:
            // With partial results off, the item has still been taken from the queue and uses up
            // this frame.
            if (m_PartialResults) {
                OnPartialResults.Invoke(item.text);
            }
            break;
        case OnDeviceSpeechItem::Kind::Final:
            OnFinalResults.Invoke(item.text);
            break;
        case OnDeviceSpeechItem::Kind::Error:
            // An error ends the recording before it is reported, so a listener may start again at
            // once; a final result does not end it.
            m_Recording = false;
            OnErrorDuringRecording.Invoke(item.text);
            break;
    }
}

}  // namespace platform
