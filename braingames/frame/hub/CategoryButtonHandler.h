#pragma once

#include "braingames/frame/hub/GameSelectionCanvas.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/math/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"

namespace varnesse::dlc {

// A round category button of the hub. Pointing at it raises it above its neighbours and grows it with
// a bounce; clicking it opens the category's list of game tiles in the category's colour, titled with
// the button object's name.
class CategoryButtonHandler : public platform::Behaviour,
                              public platform::events::PointerEnterHandler,
                              public platform::events::PointerExitHandler,
                              public platform::events::PointerClickHandler {
public:
    static constexpr float kScaleSeconds = 0.2f;

    float scaleMultiplier = 1.6f;
    tessel::GameList associatedGames = tessel::GameList::Speed;
    platform::Ref<tessel::GameSelectionCanvas> selectionCanvas;
    platform::Color associatedColor = platform::Color::White();
    platform::Color normalOutline = platform::Color::White();
    platform::Color hoverOutline = platform::Color::White();
    platform::Ref<platform::ui::EllipseShape> _ellipse;
    platform::Ref<platform::ui::RectTransform> _transform;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void SetOutline(const platform::Color& color);
};

}  // namespace varnesse::dlc
