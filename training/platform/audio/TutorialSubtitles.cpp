/*
 * Passes text and visibility on to a label and background wired from outside; without a label,
 * text reads as empty and the panel counts as hidden.
 */
#include "training/platform/audio/TutorialSubtitles.h"

#include "platform/core/Entity.h"
#include "platform/ui/Text.h"

namespace Mindloft::UI {

std::string TutorialSubtitles::Text() const {
    return _label ? _label->GetText() : std::string();
}

void TutorialSubtitles::SetText(const std::string& text) {
    if (_label) {
        _label->SetText(text);
    }
}

void TutorialSubtitles::Enable(bool enable) {
    if (_label) {
        _label->entity()->SetActive(enable);
    }
    if (_background) {
        _background->SetActive(enable);
    }
}

bool TutorialSubtitles::Shown() const {
    // The label alone decides; the background is not asked.
    return _label && _label->entity()->ActiveSelf();
}

}  // namespace Mindloft::UI
