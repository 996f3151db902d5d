/*
 * Plays a sound or fills an icon or label, and skips the work when the target is missing.
 */
#include "training/platform/ui/UIKit.h"

#include "training/platform/audio/AudioManager.h"

namespace Mindloft::UI {

void PlayUISound(Audio::SFX::UI sound) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
        audio->Play(sound);
    }
}

void ShowSprite(platform::ui::Image* icon, platform::ui::SpritePtr sprite) {
    if (icon) {
        // Read before the move below, after which sprite no longer tells whether there was one.
        const bool shown = sprite != nullptr;
        icon->SetSprite(std::move(sprite));
        icon->entity()->SetActive(shown);
    }
}

void ShowText(platform::ui::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
        label->entity()->SetActive(!text.empty());
    }
}

}  // namespace Mindloft::UI
