#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {

// The colours of a selectable's states; the target graphic's tint is colour x multiplier.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// The sprites a selectable's states show in place of the target graphic's own (none: its own).
struct SpriteState {
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr selectedSprite;
    SpritePtr disabledSprite;
};

enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class Transition : int32_t { None = 0, ColorTint = 1 };

// An interactive element with colour states: normal, highlighted (pointer over it), pressed,
// selected and disabled. It is interactable when its own switch and every canvas group above allow.
class Selectable : public Behaviour,
                   public events::PointerEnterHandler,
                   public events::PointerExitHandler,
                   public events::PointerDownHandler,
                   public events::PointerUpHandler,
                   public events::SelectHandler,
                   public events::DeselectHandler {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition);
    const SpriteState& Sprites() const { return m_SpriteState; }
    void SetSprites(SpriteState sprites) { m_SpriteState = std::move(sprites); }
    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return m_PointerInside; }
    bool IsPointerDown() const { return m_PointerDown; }

    // Makes this the event system's selected object.
    virtual void Select();
    // A canvas group above it switched interaction: shows the state that follows at once.
    void OnCanvasGroupChanged() { RefreshState(true); }

    // Every enabled selectable of the current device.
    static std::vector<Selectable*> AllSelectables();

    void OnPointerEnter(events::PointerEventData& eventData) override;
    void OnPointerExit(events::PointerEventData& eventData) override;
    void OnPointerDown(events::PointerEventData& eventData) override;
    void OnPointerUp(events::PointerEventData& eventData) override;
    void OnSelect(events::BaseEventData& eventData) override;
    void OnDeselect(events::BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the state's colour to the target graphic.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void RefreshState(bool instant = false);

private:
    static inline PerDevice<std::vector<Ref<Selectable>>> Registered;

    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    ColorBlock m_Colors;
    Transition m_Transition = Transition::ColorTint;
    SpriteState m_SpriteState;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_HasSelection = false;
};

}  // namespace platform::ui
