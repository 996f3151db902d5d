/*
 * Shuts the room's panels one after another through their seams, then stops the playing tutorial.
 * One instance per device registers itself as the view on waking; a second destroys its own
 * entity.
 */
#include "home/ui/TesselUiController.h"

#include <exception>
#include <memory>
#include <string>

#include "app/seams/AppSeams.h"
#include "home/tutorials/TutorialSingleton.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/tutorial/TutorialSequencer.h"

namespace tessel {

void TesselUiController::Awake() {
    if (*gInstance && gInstance->Get() != this) {
        platform::Destroy(entity());
        return;
    }
    gInstance = platform::Ref<TesselUiController>(this);
    Seam<TesselUiView>::Set(m_Install, *this);
}

void TesselUiController::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the surviving instance.
    if (gInstance->Get() != this) {
        return;
    }
    gInstance = platform::Ref<TesselUiController>();
}

void TesselUiController::HideAllUi() {
    // Cancelling answers the shown dialog with its cancel callback, unlike a silent dismissal.
    Seam<NotificationPanelView>::Get().ClickCancel();
    Seam<ContentBrowserView>::Get().Hide();
    Seam<QuickMenuView>::Get().ForceClose();
    Seam<WhatsNewView>::Get().ClosePanel();
    Seam<HelpCanvasView>::Get().ClickClose();
    StopRunningTutorial();
}

// Whatever a stage bound to the tutorial's end does, hiding the interface has happened already.
void TesselUiController::StopRunningTutorial() {
    TutorialSingleton* tutorials = TutorialSingleton::Instance();
    platform::TutorialSequencer* sequencer = tutorials ? tutorials->m_Sequencer.Get() : nullptr;
    if (!sequencer) {
        return;
    }
    // Ending a tutorial runs its listeners, and an exception from one must not reach the caller of
    // HideAllUi.
    try {
        sequencer->StopTutorial();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Stopping the tutorial failed: ") + error.what());
    }
}

}  // namespace tessel
