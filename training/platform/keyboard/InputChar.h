#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "training/platform/keyboard/InputLayoutItem.h"

namespace Mindloft::UI {

// One candidate character: a button that shows its own colour states (its button's transition is
// turned off) and reports its label when chosen.
class InputChar : public InputLayoutItem,
                  public platform::events::PointerEnterHandler,
                  public platform::events::PointerExitHandler,
                  public platform::events::PointerDownHandler,
                  public platform::events::PointerUpHandler {
public:
    // Set in the template.
    platform::Ref<platform::ui::Text> _label;
    platform::Ref<platform::ui::Image> _buttonImage;

    // (item, its label)
    platform::Event<InputChar*, std::string> Selected;

    std::string Label() const;
    void SetLabel(const std::string& text);
    glm::vec2 Size() const;
    void Button_Click();

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    void OnPointerUp(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Show(const platform::Color& color);

    platform::ui::ColorBlock _colors;
};

}  // namespace Mindloft::UI
