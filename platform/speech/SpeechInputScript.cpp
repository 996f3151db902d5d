/*
 * Holds, for each device, the scripted microphone level and two first-in, first-out queues of
 * recogniser results. Tests fill them and the recognisers empty them, one item per take. It also
 * works out whether voice chat occupies the microphone by looking at the live recorders.
 */
#include "platform/speech/SpeechInputScript.h"

#include <algorithm>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/World.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/VoiceRecorder.h"

namespace platform {

SpeechInputScript& SpeechInputScript::Of(Device& device) {
    static PerDeviceObject<SpeechInputScript> scripts;
    return scripts.In(device.Statics(), [] { return std::make_shared<SpeechInputScript>(); });
}

SpeechInputScript& SpeechInputScript::Current() {
    return Of(*Device::Current());
}

void SpeechInputScript::SetLevel(int32_t level) {
    m_Level = std::clamp(level, 0, 100);
    // A plain level has no end, so any deadline left by an earlier HoldLevel is dropped.
    m_LevelUntil.reset();
}

void SpeechInputScript::HoldLevel(int32_t level, double seconds) {
    // Must come before the deadline is set, because SetLevel clears it.
    SetLevel(level);
    m_LevelUntil = Time::Now() + seconds;
}

int32_t SpeechInputScript::Level() const {
    // The stored level is left alone and merely reads as 0 once the deadline is reached.
    if (m_LevelUntil && Time::Now() >= *m_LevelUntil) {
        return 0;
    }
    return m_Level;
}

bool SpeechInputScript::MicrophoneHeldByVoiceChat() {
    for (relay::VoiceRecorder* recorder : FindAll<relay::VoiceRecorder>()) {
        auto* view = recorder->entity()->GetComponentInParent<relay::NetworkView>();
        if (recorder->TransmitEnabled() && !recorder->entity()->IsDestroyPending() &&
            (!view || view->IsMine())) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> SpeechInputScript::TakeCloudAnswer() {
    if (m_CloudAnswers.empty()) {
        // Keeps "nothing queued" apart from an empty string that was queued on purpose.
        return std::nullopt;
    }
    std::string answer = std::move(m_CloudAnswers.front());
    m_CloudAnswers.pop_front();
    return answer;
}

std::optional<OnDeviceSpeechItem> SpeechInputScript::TakeOnDevice() {
    if (m_OnDevice.empty()) {
        return std::nullopt;
    }
    OnDeviceSpeechItem item = std::move(m_OnDevice.front());
    m_OnDevice.pop_front();
    return item;
}

}  // namespace platform
