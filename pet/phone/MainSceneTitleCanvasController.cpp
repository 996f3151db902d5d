/*
 * Shows the title card on the first Awake of a run and deactivates it on later ones; a press on
 * start fades it out and then deactivates it.
 */
#include "pet/phone/MainSceneTitleCanvasController.h"

#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace tessel {

void MainSceneTitleCanvasController::Awake() {
    if (*HaveDisplayedTitleInSession) {
        entity()->SetActive(false);
        return;
    }
    HaveDisplayedTitleInSession = true;
    SetTitleTexts(false);
    FadeContentInSoon();
}

void MainSceneTitleCanvasController::StartButtonPressed() {
    platform::Ref<platform::Entity> card(entity());
    FadeOutThen([card] {
        if (platform::Entity* live = card.Get()) {
            live->SetActive(false);
        }
    });
}

}  // namespace tessel
