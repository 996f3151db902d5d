#pragma once

#include <cstdint>
#include <vector>

#include "pet/speech/SpeechToTextListener.h"

namespace tessel {

// Hold to talk: while the button is held the phone listens, rings pulse in from around the button
// and the button grows a little. A short tap still listens for two more seconds.
class PushToTalk : public SpeechToTextListener {
public:
    static constexpr float BUTTON_SCALE_WHEN_PUSHED = 1.2f;
    static constexpr float MAX_RING_SCALE = 2.25f;
    static constexpr float RING_ANIMATION_DURATION = 1.75f;
    static constexpr float SCALE_UP_AND_DOWN_DURATION = 0.25f;
    static constexpr const char* kPermissionAskedKey = "SPEECH_PERMISSION_ASKED_BEFORE";

    float timeButtonDownPressed = 0.0f;
    bool pendingButtonUp = false;
    float minimumRecordTime = 2.0f;
    std::vector<platform::Ref<platform::ui::Graphic>> AnimatedRings;
    std::vector<platform::Color> RingColors;
    int32_t currentRingIndex = 0;
    int32_t colorIndex = 0;
    bool ringsAnimating = false;

    void RecordButtonDown();
    void RecordButtonUp();

protected:
    void Start() override;
    void OnError(const std::string& error) override;

private:
    void AnimateRing();
    void StopAnimation();
    void ScaleButton(float scale);
};

}  // namespace tessel
