/*
 * Decides whether a paged introduction may appear, shows it, and records page views and closings.
 * Show consults CanShow unless forced, marks the run as shown, reports page 0 and activates the
 * introducer slightly later. Hide stores a closing under DataKey, which CanShow reads back next
 * time. Page and toggle changes arrive through handlers that Awake attaches.
 */
#include "pet/phone/IntroController.h"

#include "app/permissions/PermissionsHelperPlugin.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Toggle.h"
#include "toolkit/data/FeatureIntroRecord.h"
#include "toolkit/data/StatsReporter.h"
#include "toolkit/ui/PageToggles.h"

namespace tessel {
namespace {

using Brightwarp::Permissions::CollectiveState;

const char* PermissionsStateName(CollectiveState state) {
    switch (state) {
        case CollectiveState::AllAuthorized:
            return "AllAuthorized";
        case CollectiveState::AllAsked:
            return "AllAsked";
        case CollectiveState::SomeUnknown:
            return "SomeUnknown";
        case CollectiveState::AllUnknown:
            break;
    }
    return "AllUnknown";
}

CollectiveState PermissionsState() {
    auto* helper = Brightwarp::Permissions::PermissionsHelperPlugin::Instance();
    // Without a helper the state counts as not authorized, so CanShow answers true.
    return helper ? helper->GetCollectiveState() : CollectiveState::AllUnknown;
}

}  // namespace

void IntroController::Awake() {
    if (Paginator) {
        pageButtons = Kettleforge::PageTogglesOf(*Paginator);
        for (const platform::Ref<platform::ui::Toggle>& toggle : pageButtons) {
            toggle->onValueChanged.Add(this, &IntroController::HandleToggleChanged);
        }
    }
    if (platform::ui::PageScrollView* pages = PagesController.Get()) {
        pages->onPageChanged.Add([this](int page) { PageControllerPageChanged(page); }, this);
    }
    if (LetsGoButton) {
        LetsGoButton->SetActive(false);
    }
}

void IntroController::OnDestroy() {
    for (const platform::Ref<platform::ui::Toggle>& toggle : pageButtons) {
        if (toggle) {
            toggle->onValueChanged.Remove(this, &IntroController::HandleToggleChanged);
        }
    }
}

bool IntroController::CanShow() const {
    const CollectiveState state = PermissionsState();
    const bool allAuthorized = state == CollectiveState::AllAuthorized;
    const Kettleforge::FeatureIntroRecord record(DataKey);
    platform::Log::Info(std::string("Checking can show with ") + (allAuthorized ? "True" : "False") + " / ." +
                        PermissionsStateName(state));
    // Either condition bypasses the run, lifetime and inactivity limits below.
    if (!allAuthorized || AlwaysShow) {
        return true;
    }
    if (*ShownInThisSession || record.TimesShown() >= NumShowsLifetime) {
        return false;
    }
    // A last closing of 0 stands for never closed. With the default of 7, a closing 7 days and 23
    // hours ago is 7 whole days and still too recent; 8 days is enough.
    return record.LastClosing() == 0 ||
           record.WholeDaysSinceLastClosing(SecondsInDay) > NumberOfInactiveDaysToReintroduce;
}

bool IntroController::Show(bool force) {
    if (!force && !CanShow()) {
        return false;
    }
    // Set on forced shows too, so they also use up the run's one regular offer.
    ShownInThisSession = true;
    // Called directly so that page 0 is reported and the button set without waiting for a page
    // change; with a single page the button shows at once, as 0 equals 1 - 1.
    PageControllerPageChanged(0);
    platform::Ref<platform::Entity> introducer = FeatureIntroducer;
    // Twice the last frame's time, about 0.033 seconds at 60 frames per second. The callback holds
    // a Ref instead of this, so an introducer destroyed meanwhile is skipped.
    platform::Tweens::DelayedCall(static_cast<float>(2.0 * platform::Time::DeltaTime()), [introducer] {
        if (platform::Entity* shown = introducer.Get()) {
            shown->SetActive(true);
        }
    });
    return true;
}

void IntroController::Hide() {
    if (!entity()->ActiveInHierarchy()) {
        return;
    }
    Kettleforge::FeatureIntroRecord(DataKey).CountClosing();
    entity()->SetActive(false);
}

void IntroController::PageControllerPageChanged(int32_t page) {
    Kettleforge::StatsReporter::CustomEvent("Viewed Tutorial Page",
                                            platform::AnalyticsParameters{{"Page", std::to_string(page)}});
    const platform::ui::PageScrollView* pages = PagesController.Get();
    if (LetsGoButton && pages) {
        LetsGoButton->SetActive(page == pages->PageCount() - 1);
    }
}

void IntroController::HandleToggleChanged(bool value) {
    if (platform::ui::PageScrollView* pages = PagesController.Get()) {
        Kettleforge::FollowPageToggle(*pages, pageButtons, value);
    }
}

}  // namespace tessel
