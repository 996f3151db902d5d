#include "home/intro/FeatureIntroducerController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Toggle.h"
#include "toolkit/data/LocalData.h"

namespace tessel {

namespace {

// 2000-01-01 00:00:00 UTC in Unix seconds.
constexpr int64_t kUnixSecondsAt2000 = 946684800;

// The local data store keeps 32-bit integers: times past 2068 are kept at the largest one.
int32_t ClampedToStoredRange(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t StoredInt(const std::string& key) {
    Kettleforge::LocalData* store = Kettleforge::LocalData::Instance();
    return store ? store->GetInt(key, 0) : 0;
}

void StoreInt(const std::string& key, int32_t value) {
    if (Kettleforge::LocalData* store = Kettleforge::LocalData::Instance()) {
        store->SetInt(key, value);
    }
}

}  // namespace

int64_t FeatureIntroducerController::SecondsSince2000() {
    const double unix = platform::DeviceCalendar::Current().UnixNow();
    return static_cast<int64_t>(std::floor(unix)) - kUnixSecondsAt2000;
}

void FeatureIntroducerController::Start() {
    if (Paginator) {
        for (platform::Entity* child : Paginator->Children()) {
            if (auto* toggle = child->GetComponent<platform::ui::Toggle>()) {
                pageButtons.emplace_back(toggle);
                toggle->onValueChanged.Add(this, &FeatureIntroducerController::HandleToggleChanged);
            }
        }
    }
    if (PagesController) {
        PagesController->onPageChanged.Add([this](int page) { PageControllerPageChanged(page); }, this);
    }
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
        if (toggle) {
            toggle->onValueChanged.Remove(this, &FeatureIntroducerController::HandleToggleChanged);
        }
    }
}

bool FeatureIntroducerController::CanShow() const {
    if (AlwaysShow) {
        return true;
    }
    if (*ShownInThisSession) {
        return false;
    }
    if (StoredInt(kTimesShownKey + DataKey) >= NumShowsLifetime) {
        return false;
    }
    const int64_t last = StoredInt(kLastTimeKey + DataKey);
    if (last == 0) {
        return true;
    }
    if (SecondsInDay <= 0) {
        return true;
    }
    // A calendar set back before the last closing gives a negative count: no showing until it passes.
    const int64_t days = (SecondsSince2000() - last) / SecondsInDay;
    return days > NumberOfInactiveDaysToReintroduce;
}

bool FeatureIntroducerController::Show(bool force) {
    if (!force && !CanShow()) {
        return false;
    }
    ShownInThisSession = true;
    PageControllerPageChanged(0);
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
    platform::ui::PageScrollView* pages = PagesController.Get();
    if (!value || !pages || pages->IsMoving()) {
        return;
    }
    for (size_t index = 0; index < pageButtons.size(); ++index) {
        const platform::ui::Toggle* toggle = pageButtons[index].Get();
        if (toggle && toggle->IsOn()) {
            if (static_cast<int>(index) != pages->CurrentPage()) {
                pages->GoToPage(static_cast<int>(index));
            }
            return;
        }
    }
}

void FeatureIntroducerController::Hide() {
    if (!entity()->ActiveInHierarchy()) {
        return;
    }
    const std::string countKey = kTimesShownKey + DataKey;
    StoreInt(countKey, StoredInt(countKey) + 1);
    StoreInt(kLastTimeKey + DataKey, ClampedToStoredRange(SecondsSince2000()));
    onHidden.Invoke(this);
    platform::Destroy(entity());
}

void FeatureIntroducerController::PageControllerPageChanged(int32_t page) {
    (void)page;
}

}  // namespace tessel
