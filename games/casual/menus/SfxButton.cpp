/*
 * Keeps an on/off setting in the store and applies it to a mixer and an icon. The store is the
 * only record of the state: Apply reads it back, so ChangeState has to write before it applies.
 */
#include "games/casual/menus/SfxButton.h"

#include "platform/storage/SettingsStore.h"

namespace tessel {

bool SfxButton::IsOn() {
    return platform::SettingsStore::Current().GetInt(kSettingsKey, 1) == 1;
}

void SfxButton::SetIsOn(bool on) {
    platform::SettingsStore& settings = platform::SettingsStore::Current();
    settings.SetInt(kSettingsKey, on ? 1 : 0);
    settings.Save();
}

void SfxButton::Start() {
    Apply();
}

void SfxButton::ChangeState() {
    SetIsOn(!IsOn());
    Apply();
}

void SfxButton::Apply() {
    const State& state = IsOn() ? sfxOn : sfxOff;
    if (state.snapshot) {
        state.snapshot->TransitionTo(0.0f);
    }
    if (icon) {
        icon->SetSprite(state.sprite);
    }
}

}  // namespace tessel
