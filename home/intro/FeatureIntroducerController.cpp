/*
 * Decides at start whether a feature introduction may appear, and destroys its own entity if not.
 * A saved record under DataKey limits showings across sessions, and ShownInThisSession limits them
 * within one. Show schedules the activation, and Hide records the closing and ends the object.
 */
#include "home/intro/FeatureIntroducerController.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Toggle.h"
#include "toolkit/data/FeatureIntroRecord.h"
#include "toolkit/ui/PageToggles.h"

namespace tessel {

int64_t FeatureIntroducerController::SecondsSince2000() {
    return Kettleforge::FeatureIntroRecord::SecondsSince2000();
}

void FeatureIntroducerController::Start() {
    if (Paginator) {
        pageButtons = Kettleforge::PageTogglesOf(*Paginator);
        for (const platform::Ref<platform::ui::Toggle>& toggle : pageButtons) {
            toggle->onValueChanged.Add(this, &FeatureIntroducerController::HandleToggleChanged);
        }
    }
    if (PagesController) {
        PagesController->onPageChanged.Add([this](int page) { PageControllerPageChanged(page); }, this);
    }
    // Tells OnDestroy that the handlers were added. It is set before Show, because a refusal
    // destroys the entity right away.
    m_Listening = true;
    if (!Show(false)) {
        platform::Destroy(entity());
    }
}

void FeatureIntroducerController::OnDestroy() {
    if (!m_Listening) {
        return;
    }
    for (const platform::Ref<platform::ui::Toggle>& toggle : pageButtons) {
        // A toggle may already be gone when this object is destroyed, so each reference is checked
        // first.
        if (toggle) {
            toggle->onValueChanged.Remove(this, &FeatureIntroducerController::HandleToggleChanged);
        }
    }
}

bool FeatureIntroducerController::CanShow() const {
    if (AlwaysShow) {
        return true;
    }
    const Kettleforge::FeatureIntroRecord record(DataKey);
    if (*ShownInThisSession || record.TimesShown() >= NumShowsLifetime) {
        return false;
    }
    // A calendar set back before the last closing gives a negative count: no showing until it passes.
    return record.LastClosing() == 0 ||
           record.WholeDaysSinceLastClosing(SecondsInDay) > NumberOfInactiveDaysToReintroduce;
}

bool FeatureIntroducerController::Show(bool force) {
    if (!force && !CanShow()) {
        return false;
    }
    // Set when the showing is scheduled, not when it appears, so CanShow already refuses during
    // the delay unless AlwaysShow is set.
    ShownInThisSession = true;
    PageControllerPageChanged(0);
    // Waits about two frames: with a frame time of 0.0125 s the delay is 0.025 s.
    const auto delay = static_cast<float>(2.0 * platform::Time::DeltaTime());
    Invoke("ActivateIntroducer", delay, [this] { ActivateIntroducer(); });
    return true;
}

void FeatureIntroducerController::ActivateIntroducer() {
    if (FeatureIntroducer) {
        FeatureIntroducer->SetActive(true);
    }
}

void FeatureIntroducerController::HandleToggleChanged(bool value) {
    if (platform::ui::PageScrollView* pages = PagesController.Get()) {
        Kettleforge::FollowPageToggle(*pages, pageButtons, value);
    }
}

void FeatureIntroducerController::Hide() {
    if (!entity()->ActiveInHierarchy()) {
        return;
    }
    Kettleforge::FeatureIntroRecord(DataKey).CountClosing();
    // Listeners receive this pointer, so they are called before the entity is destroyed.
    onHidden.Invoke(this);
    platform::Destroy(entity());
}

void FeatureIntroducerController::PageControllerPageChanged(int32_t page) {
    (void)page;
}

}  // namespace tessel
