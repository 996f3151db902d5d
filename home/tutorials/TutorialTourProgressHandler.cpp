/*
 * Relays photo, turn, guide and quick menu actions as the handler's own events, and switches off
 * the controls stages that do not suit the present headset. Start subscribes to the sources and
 * then filters the stages; OnDestroy undoes the subscriptions.
 */
#include "home/tutorials/TutorialTourProgressHandler.h"

#include <vector>

#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "content/portal/FamilyPhotosController.h"
#include "home/tutorials/TutorialSingleton.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/tutorial/TutorialSequencer.h"

namespace tessel {

void TutorialTourProgressHandler::Start() {
    m_Wall = platform::Ref<FamilyPhotosController>(FamilyPhotosController::Instance());
    if (m_Wall) {
        m_Wall->m_OnShowPhoto.Add(this, &TutorialTourProgressHandler::PhotoShown);
    }
    CameraController::TurnAction->Add(this, &TutorialTourProgressHandler::Turned);
    m_Guide = &Seam<CairnView>::Get();
    m_Guide->m_NaviStateChange.Add(this, &TutorialTourProgressHandler::GuideSwitched);
    m_QuickMenu = &Seam<QuickMenuView>::Get();
    m_QuickMenu->m_OnDockOpened.Add(this, &TutorialTourProgressHandler::DockOpened);
    m_Subscribed = true;
    CheckPlatform();
}

// A view replaced since the start took this handler's listener with it.
void TutorialTourProgressHandler::OnDestroy() {
    // Destroyed before Start, the handler has added no listeners and its view pointers are still
    // null.
    if (!m_Subscribed) {
        return;
    }
    if (m_Wall) {
        m_Wall->m_OnShowPhoto.Remove(this, &TutorialTourProgressHandler::PhotoShown);
    }
    CameraController::TurnAction->Remove(this, &TutorialTourProgressHandler::Turned);
    // The stored address is only compared until it proves to be the installed view, because a
    // replaced view may no longer exist.
    if (m_Guide == &Seam<CairnView>::Get()) {
        m_Guide->m_NaviStateChange.Remove(this, &TutorialTourProgressHandler::GuideSwitched);
    }
    if (m_QuickMenu == &Seam<QuickMenuView>::Get()) {
        m_QuickMenu->m_OnDockOpened.Remove(this, &TutorialTourProgressHandler::DockOpened);
    }
    m_Subscribed = false;
}

void TutorialTourProgressHandler::CheckPlatform() {
    TutorialSingleton* tutorials = TutorialSingleton::Instance();
    platform::TutorialSequencer* sequencer = tutorials ? tutorials->m_Sequencer.Get() : nullptr;
    if (!sequencer) {
        return;
    }
    int32_t headset = platform::HeadsetRuntime::Current().HeadsetType();
    // These are zero-based indexes into the controls tutorial, so inserting or removing a stage
    // there means renumbering both lists. The lists share no index. A headset type outside the
    // three constants leaves the list empty and every stage as it was.
    std::vector<int32_t> disabled;
    if (headset == kSinglePointerHeadset) {
        disabled = {6, 7, 20, 22, 29, 31};
    } else if (headset == kStandaloneHeadset || headset == kStandaloneHeadsetTwo) {
        disabled = {8, 9, 21, 23, 30, 32};
    }
    for (int32_t stage : disabled) {
        sequencer->SetStageEnabled(TutorialSingleton::kControlsTutorial, stage, false);
    }
}

}  // namespace tessel
