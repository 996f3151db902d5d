/*
 * Passes a fraction on to the Image found on its own entity in Awake; without one, SetFill does
 * nothing.
 */
#include "home/tutorials/TutorialProgressBarController.h"

#include "platform/ui/Image.h"

namespace tessel {

void TutorialProgressBarController::Awake() {
    _uiFill = platform::Ref<platform::ui::Image>(GetComponent<platform::ui::Image>());
}

void TutorialProgressBarController::SetFill(float fraction) {
    if (_uiFill) {
        _uiFill->SetFillAmount(fraction);
    }
}

}  // namespace tessel
