#pragma once

#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace tessel {

// The sound-effects switch of the casual menus, over the int setting "Sfx": 1 is on (also when
// nothing is stored), any other value off. At its start and after every change it moves the mixer
// to its state's snapshot at once and shows that state's icon.
class SfxButton : public platform::Behaviour {
public:
    static constexpr const char* kSettingsKey = "Sfx";

    struct State {
        // A snapshot of `mixer`.
        platform::AudioMixerSnapshot* snapshot = nullptr;
        platform::ui::SpritePtr sprite;
    };

    platform::Ref<platform::ui::Image> icon;
    State sfxOn;
    State sfxOff;
    // Owns the snapshots of both states.
    std::shared_ptr<platform::AudioMixer> mixer;

    static bool IsOn();
    static void SetIsOn(bool on);

    // Bound to the button: flips the switch and applies its new state.
    void ChangeState();

protected:
    void Start() override;

private:
    void Apply();
};

}  // namespace tessel
