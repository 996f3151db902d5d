#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/Game.h"
#include "training/platform/ui/GenericButton.h"
#include "training/platform/ui/TextureFitter.h"

namespace platform {
class Entity;
}

namespace tessel {

// A game's card: its picture and title, opening the game's details when pressed, with quick actions to
// play it or its tutorial that slide out while the pointer is over the card.
class GameButton : public platform::Behaviour,
                   public platform::events::PointerEnterHandler,
                   public platform::events::PointerExitHandler {
public:
    enum class ActionType : int32_t { Detail = 0, Play = 1, Tutorial = 2 };
    using OnPressed = std::function<void(GameButton* card, ActionType action, int32_t gameId)>;

    float buttonsAnimationSpeed = 5.0f;

    // Set in the template; either quick action may be absent.
    platform::Ref<platform::ui::Button> _button;
    platform::Ref<platform::ui::Text> _gameTitle;
    platform::Ref<Mindloft::UI::TextureFitter> _thumbnail;
    platform::Ref<platform::Entity> quickActionsGroup;
    platform::Ref<platform::Entity> quickActionsShownAnchor;
    platform::Ref<platform::Entity> quickActionsHiddenAnchor;
    platform::Ref<Mindloft::UI::GenericButton> _buttonStart;
    platform::Ref<Mindloft::UI::GenericButton> _buttonTutorial;

    // Single handler: setting one replaces the previous one.
    OnPressed Pressed;

    int32_t GameId() const { return _gameId; }
    bool IsHovered() const { return _hovered; }

    void Setup(const Mindloft::REST::Data::Game& game);
    void SetSize(glm::vec2 size);
    void ShowQuickActions(bool show);
    // Bound to the card's click and to the two quick actions.
    void OpenGameDetail() { Raise(ActionType::Detail); }
    void LaunchGame() { Raise(ActionType::Play); }
    void LaunchTutorial() { Raise(ActionType::Tutorial); }

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsInteractable() const { return _button && _button->IsInteractable(); }

private:
    void Raise(ActionType action);
    void OnQuickActionHovered(Mindloft::UI::GenericButton* button, bool hovered);
    void PointerEntered();
    void PointerLeft();

    platform::Ref<platform::Entity> _quickActionsAnchor;
    bool _hovered = false;
    int32_t _gameId = 0;
};

}  // namespace tessel
