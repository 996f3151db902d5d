#pragma once

#include <cstdint>

#include "app/position/UserPosition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

class FadingUiPanel;
struct PositionControllerView;

// The button at the experience table that opens the carousel of experiences. It shows only at the
// table and only while this device has no experience running. The carousel and the position
// controller are reached through their views.
class ThirdPartyExperienceSelectButton : public platform::Behaviour {
public:
    // Where the carousel opens at the table.
    platform::Ref<platform::Entity> m_TableCarouselLocation;
    platform::Ref<FadingUiPanel> _FadingPanel;

    void Show();
    void Hide();
    // The button's click: the carousel of experiences at the table, then the button hides.
    void ThirdPartySelectionCarousel();
    // The carousel's angle at the table: turned to face the user at seat 0, else straight.
    static float CarouselAngle(Position::UserPosition position, int32_t seat);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPositionChanged(Position::UserPosition position, int32_t seat);

    PositionControllerView* m_PositionController = nullptr;
    platform::EventToken m_PositionChangedToken = 0;
};

}  // namespace tessel
