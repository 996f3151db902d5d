/*
 * Pointer events drive both the button's look and the move to the game list. Enter and exit each
 * replace the running scale tween and recolour the outline, while a click fills and styles the
 * selection canvas before the hub is asked to move to it. A missing ellipse, canvas or hub skips
 * just its own step.
 */
#include "braingames/frame/hub/CategoryButtonHandler.h"

#include "braingames/frame/hub/BrainSoundManager.h"
#include "braingames/frame/hub/HubFeedback.h"
#include "braingames/frame/hub/VarnesseHandler.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace varnesse::dlc {

void CategoryButtonHandler::Awake() {
    _transform = entity()->GetComponent<platform::ui::RectTransform>();
    _ellipse = entity()->GetComponent<platform::ui::EllipseShape>();
}

void CategoryButtonHandler::OnPointerEnter(platform::events::PointerEventData&) {
    // Leaving and re-entering within 0.2 s would otherwise let two tweens pull the scale towards
    // different targets.
    platform::Tweens::Kill(entity());
    entity()->SetAsLastSibling();
    platform::Tweens::Scale(entity(), scaleMultiplier, kScaleSeconds).SetEase(platform::Ease::OutBounce);
    SetOutline(hoverOutline);
    tessel::PlayHoverHaptics();
    tessel::BrainSoundManager::Hover();
}

void CategoryButtonHandler::OnPointerExit(platform::events::PointerEventData&) {
    platform::Tweens::Kill(entity());
    // The targets are absolute, 1.6 by default on enter and 1 here, so a button placed at another
    // scale doesn't return to it.
    platform::Tweens::Scale(entity(), 1.0f, kScaleSeconds);
    SetOutline(normalOutline);
}

void CategoryButtonHandler::OnPointerClick(platform::events::PointerEventData&) {
    tessel::BrainSoundManager::Click();
    if (selectionCanvas) {
        selectionCanvas->SelectGameList(associatedGames);
        selectionCanvas->SetStyle(associatedColor, entity()->Name());
    }
    tessel::PlayHoverHaptics();
    if (tessel::VarnesseHandler* hub = tessel::VarnesseHandler::Instance()) {
        hub->MoveToSelection();
    }
}

void CategoryButtonHandler::SetOutline(const platform::Color& color) {
    if (_ellipse) {
        _ellipse->SetOutlineColor(color);
        _ellipse->RebuildMesh();
    }
}

}  // namespace varnesse::dlc
