#include "content/SectionElements.h"

#include "app/ui/Builder.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel::section {
namespace {

// The sections size their words themselves; the kit supplies the shapes and colours.
const kit::Builder kKit({});

}  // namespace

platform::Entity* Element(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position) {
    return kKit.Element(name, parent, size, position);
}

platform::ui::Text* Label(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                          int32_t fontSize, const std::string& text, kit::Tone tone) {
    platform::ui::Text* label = kKit.Label(name, parent, text, size, position, kit::TextRole::Body, tone);
    label->SetFontSize(fontSize);
    return label;
}

platform::ui::Image* Panel(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                           kit::Tone tone) {
    platform::ui::Image* image = kKit.Panel(name, parent, size, position, tone);
    // A section's panel is the face its clicks land on.
    image->SetRaycastTarget(true);
    return image;
}

platform::ui::Image* Panel(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                           platform::Color color) {
    platform::ui::Image* image = Panel(name, parent, size, position);
    image->SetColor(color);
    return image;
}

platform::ui::Image* Picture(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position) {
    // Interface graphics draw their picture multiplied by their colour: white leaves it as it is.
    return Panel(name, parent, size, position, platform::Color::White());
}

platform::ui::Button* TextButton(const char* name, platform::Entity* parent, glm::vec2 size,
                                 glm::vec2 position, int32_t fontSize, const std::string& text) {
    platform::ui::Button* button = kKit.TextButton(name, parent, text, size, position);
    kit::Builder::LabelOf(*button)->SetFontSize(fontSize);
    return button;
}

}  // namespace tessel::section
