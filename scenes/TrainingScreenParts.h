#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "app/ui/Builder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "training/platform/seams/TrainingSeams.h"

namespace platform {
class Entity;
class Object;
}  // namespace platform

namespace Mindloft::UI {
class GenericButton;
}

// The shapes the training programme's screens repeat, for canvases 800 by 500 units of 2 mm read from
// 2 m. Positions are the element's centre in its parent.
namespace tessel::scenes::screenparts {

// Canvas units per metre are 1 / kCanvasScale: the panels are 1.6 m by 1 m.
inline constexpr float kCanvasScale = 0.002f;
// The screens stand 2 m ahead of the player; their smallest words are the kit's smallest there.
const kit::Builder& Kit();
int32_t SmallWords();
// Buttons, choices, tick boxes and the games' names read at body size: at the smallest size a Chinese
// button's characters, dense with strokes, are hard to make out.
inline constexpr kit::TextRole kButtonWords = kit::TextRole::Body;

// A text widget as the programme's labels reach it: localized labels and language items write its text,
// and language items give it the theme's colour styles by name.
class TextLabel : public platform::Behaviour, public ILabelText, public IStyledGraphic {
public:
    platform::Ref<platform::ui::Text> text;
    std::string style;

    void SetText(const std::string& value) override {
        if (text) {
            text->SetText(value);
        }
    }
    const std::string& Text() const override;
    void ApplyColorStyle(const std::string& styleName) override { style = styleName; }
};

platform::Entity* Element(const std::string& name, platform::Entity* parent, glm::vec2 at, glm::vec2 size);
platform::ui::Text* Label(const std::string& name, platform::Entity* parent, glm::vec2 at, glm::vec2 size,
                          const std::string& text, int32_t fontSize = 24);
// A label that shows the text of a key in the current locale, upper-cased when asked.
platform::ui::Text* KeyLabel(const std::string& name, platform::Entity* parent, glm::vec2 at, glm::vec2 size,
                             const char* key, int32_t fontSize = 24, bool caps = false);
// A panel of one screen: a light box filling the canvas.
platform::Entity* Panel(const std::string& name, platform::Entity* parent);
// A button with a localized label (none without a key), its words in the given role's size.
Mindloft::UI::GenericButton* MakeButton(const std::string& name, platform::Entity* parent, glm::vec2 at,
                                        glm::vec2 size, const char* key, std::function<void()> onClick,
                                        const platform::Object* owner,
                                        kit::TextRole role = kit::TextRole::Small);

}  // namespace tessel::scenes::screenparts
