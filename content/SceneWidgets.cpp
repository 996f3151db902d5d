/*
 * Element creates a named entity with a sized and placed RectTransform; Label and Panel call it
 * first and then add their graphic to the same entity. Both return the added component rather than
 * the entity.
 */
#include "content/SceneWidgets.h"

#include "platform/core/Entity.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel::widgets {

namespace ui = platform::ui;

platform::Entity* Element(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position) {
    platform::Entity* element = platform::Entity::Create(name, parent);
    auto* rect = element->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return element;
}

ui::Text* Label(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                int32_t fontSize, const std::string& text) {
    auto* label = Element(name, parent, size, position)->AddComponent<ui::Text>();
    label->SetFontSize(fontSize);
    label->SetText(text);
    // Without this, a label lying over a panel or button could take the pointer hit meant for what
    // is beneath it.
    label->SetRaycastTarget(false);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    return label;
}

// Unlike Label, this leaves the image's raycast setting at the component's default.
ui::Image* Panel(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                 platform::Color color) {
    auto* image = Element(name, parent, size, position)->AddComponent<ui::Image>();
    image->SetColor(color);
    return image;
}

}  // namespace tessel::widgets
