#include "training/platform/screens/GameButton.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/screens/Tab.h"

namespace tessel {

using Mindloft::UI::GenericButton;

namespace {

// Nearer to its anchor than this, the sliding group has arrived.
constexpr float kArrivedMetres = 1e-4f;

}  // namespace

void GameButton::Awake() {
    for (auto* button : {&_buttonStart, &_buttonTutorial}) {
        if (*button) {
            (*button)->Hovered.Add(this, &GameButton::OnQuickActionHovered);
        }
    }
}

void GameButton::OnDestroy() {
    for (auto* button : {&_buttonStart, &_buttonTutorial}) {
        if (*button) {
            (*button)->Hovered.Remove(this, &GameButton::OnQuickActionHovered);
        }
    }
}

void GameButton::Start() {
    if (quickActionsGroup && quickActionsHiddenAnchor) {
        quickActionsGroup->SetPosition(quickActionsHiddenAnchor->Position());
    }
    _hovered = false;
    _quickActionsAnchor = quickActionsHiddenAnchor;
}

void GameButton::Update() {
    if (!quickActionsGroup || !_quickActionsAnchor) {
        return;
    }
    const float factor = static_cast<float>(platform::Time::DeltaTime()) * buttonsAnimationSpeed;
    quickActionsGroup->SetPosition(
        glm::mix(quickActionsGroup->Position(), _quickActionsAnchor->Position(), factor));
    // Once in, the actions wait out of sight behind the card's face until the pointer comes back.
    if (_quickActionsAnchor == quickActionsHiddenAnchor &&
        glm::distance(quickActionsGroup->Position(), _quickActionsAnchor->Position()) < kArrivedMetres) {
        quickActionsGroup->SetActive(false);
    }
}

void GameButton::Setup(const Mindloft::REST::Data::Game& game) {
    _gameId = game.id;
    if (_gameTitle) {
        _gameTitle->SetText(Mindloft::Localization::LocaleManager::ToUpperByCulture(game.title));
    }
    Mindloft::REST::RestService* service = Tab::Service();
    if (!service || game.image.empty()) {
        return;
    }
    platform::Ref<GameButton> self(this);
    service->LoadImage(game.image, [self](const Mindloft::REST::ServerResponse& response,
                                          const std::shared_ptr<platform::Texture>& texture) {
        // A card destroyed meanwhile drops the answer.
        if (self && response.Success() && texture && self->_thumbnail) {
            self->_thumbnail->SetTexture(texture, Mindloft::UI::ScaleMode::ScaleAndCrop);
        }
    });
}

void GameButton::SetSize(glm::vec2 size) {
    if (auto* rect = GetComponent<platform::ui::RectTransform>()) {
        rect->SetSizeDelta(size);
    }
}

void GameButton::ShowQuickActions(bool show) {
    // Shown again, the quick actions wake reporting that they are not hovered, which sends the group
    // in: that report comes first, the choice after it.
    if (show && quickActionsGroup) {
        quickActionsGroup->SetActive(true);
    }
    _quickActionsAnchor = show ? quickActionsShownAnchor : quickActionsHiddenAnchor;
    _hovered = show;
}

void GameButton::Raise(ActionType action) {
    if (Pressed) {
        Pressed(this, action, _gameId);
    }
}

void GameButton::OnPointerEnter(platform::events::PointerEventData&) {
    PointerEntered();
}

void GameButton::OnPointerExit(platform::events::PointerEventData&) {
    PointerLeft();
}

void GameButton::OnQuickActionHovered(GenericButton*, bool hovered) {
    if (hovered) {
        PointerEntered();
    } else {
        PointerLeft();
    }
}

void GameButton::PointerEntered() {
    if (IsInteractable()) {
        ShowQuickActions(true);
    }
}

void GameButton::PointerLeft() {
    if (IsInteractable() && !_buttonStart) {
        ShowQuickActions(false);
        return;
    }
    // Moving from the card onto the tutorial button keeps the actions out.
    if (!(_buttonTutorial && _buttonTutorial->IsHovered())) {
        ShowQuickActions(false);
    }
}

}  // namespace tessel
