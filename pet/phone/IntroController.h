#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class PageScrollView;
class Toggle;
}  // namespace ui
}  // namespace platform

namespace tessel {

// The phone's paged introduction to the game. It is offered while permissions are missing; once they
// are granted, at most once per run, at most NumShowsLifetime closings in all, and again only once
// more than NumberOfInactiveDaysToReintroduce whole days have passed since its last closing.
class IntroController : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> LetsGoButton;
    std::string DataKey;
    platform::Ref<platform::Entity> FeatureIntroducer;
    platform::Ref<platform::ui::PageScrollView> PagesController;
    bool AlwaysShow = false;
    int32_t NumShowsLifetime = 10;
    int32_t NumberOfInactiveDaysToReintroduce = 7;
    platform::Ref<platform::Entity> Paginator;
    std::vector<platform::Ref<platform::ui::Toggle>> pageButtons;
    int32_t SecondsInDay = 86400;
    static inline platform::PerDevice<bool> ShownInThisSession{false};

    bool CanShow() const;
    // Unforced, nothing happens (false) when it may not show.
    bool Show(bool force);
    // Counts the closing once, while shown.
    virtual void Hide();
    virtual void PageControllerPageChanged(int32_t page);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleToggleChanged(bool value);
};

}  // namespace tessel
