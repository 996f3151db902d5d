#pragma once

#include <cstdint>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace tessel {

// A large animated label that scenes show (countdowns, tile counts): a number at font size 300 or a
// text at 200. Play fires the animator's "play" trigger; the clip's "Animation_End" event hides the
// label and raises End.
class SceneLabelEffect : public platform::Behaviour {
public:
    static constexpr int32_t kNumberFontSize = 300;
    static constexpr int32_t kTextFontSize = 200;
    static constexpr const char* kPlayTrigger = "play";
    static constexpr const char* kEndEvent = "Animation_End";

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::ui::Text> _label;
    platform::Event<SceneLabelEffect*> End;

    // Hiding clears the text first.
    void Enable(bool enable);
    void SetText(const std::string& text) { SetText(text, false); }
    void SetText(const std::string& text, bool isNumber);
    void SetNumber(int32_t number) { SetText(std::to_string(number), true); }
    void Play();
    void Animation_End();

protected:
    void Start() override;
};

}  // namespace tessel
