#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "toolkit/data/FeatureIntroRecord.h"

namespace platform {
class Entity;
namespace ui {
class PageScrollView;
class Toggle;
}  // namespace ui
}  // namespace platform

namespace tessel {

// A paged introduction of one feature. It shows at most once per run across all introducers, at
// most NumShowsLifetime times in all, and after its first showing only once more than
// NumberOfInactiveDaysToReintroduce whole days have passed since it was last closed. An introducer
// that does not show, or that is closed, removes itself.
class FeatureIntroducerController : public platform::Behaviour {
public:
    static constexpr const char* kTimesShownKey = Kettleforge::FeatureIntroRecord::kTimesShownKey;
    static constexpr const char* kLastTimeKey = Kettleforge::FeatureIntroRecord::kLastTimeKey;

    platform::Event<FeatureIntroducerController*> onHidden;
    std::string DataKey;
    platform::Ref<platform::Entity> FeatureIntroducer;
    platform::Ref<platform::ui::PageScrollView> PagesController;
    // Not consulted.
    bool ForcePortrait = false;
    bool AlwaysShow = false;
    int32_t NumShowsLifetime = 10;
    int32_t NumberOfInactiveDaysToReintroduce = 7;
    static inline platform::PerDevice<bool> ShownInThisSession{false};
    platform::Ref<platform::Entity> Paginator;
    std::vector<platform::Ref<platform::ui::Toggle>> pageButtons;
    int32_t SecondsInDay = 86400;

    platform::Event<FeatureIntroducerController*>& OnFeatureHidden() { return onHidden; }

    bool CanShow() const;
    bool Show(bool force);
    void HandleToggleChanged(bool value);
    virtual void Hide();
    virtual void PageControllerPageChanged(int32_t page);

    // Whole seconds since 2000-01-01 00:00 UTC on the device's calendar.
    static int64_t SecondsSince2000();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ActivateIntroducer();

    bool m_Listening = false;
};

}  // namespace tessel
