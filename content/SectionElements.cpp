#include "content/SectionElements.h"

#include "platform/core/Entity.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel::section {

platform::Entity* Element(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position) {
    platform::Entity* element = platform::Entity::Create(name, parent);
    auto* rect = element->AddComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return element;
}

platform::ui::Text* Label(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                          int32_t fontSize, const std::string& text) {
    auto* label = Element(name, parent, size, position)->AddComponent<platform::ui::Text>();
    label->SetFontSize(fontSize);
    label->SetText(text);
    label->SetRaycastTarget(false);
    label->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    return label;
}

platform::ui::Image* Panel(const char* name, platform::Entity* parent, glm::vec2 size, glm::vec2 position,
                           platform::Color color) {
    auto* image = Element(name, parent, size, position)->AddComponent<platform::ui::Image>();
    image->SetColor(color);
    return image;
}

}  // namespace tessel::section
