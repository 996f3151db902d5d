#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "training/platform/audio/SFX.h"

// Small helpers the widgets of the programme's UI kit share.
namespace Mindloft::UI {

// Plays an interface sound when the programme's audio manager is there; silent otherwise.
void PlayUISound(Audio::SFX::UI sound);
// Puts a sprite on an icon and shows the icon exactly when there is one.
void ShowSprite(platform::ui::Image* icon, platform::ui::SpritePtr sprite);
// Puts a text on a label and shows the label exactly when the text is not empty.
void ShowText(platform::ui::Text* label, const std::string& text);

}  // namespace Mindloft::UI
