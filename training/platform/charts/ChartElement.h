#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Small helpers the chart's elements share: showing an element means activating its object.
namespace Mindloft::Charts::UI::Element {

inline bool IsShown(const platform::Component* element) {
    return element && element->entity()->ActiveSelf();
}

inline void Show(platform::Component* element, bool shown) {
    if (element) {
        element->entity()->SetActive(shown);
    }
}

inline std::string TextOf(const platform::ui::Text* text) {
    return text ? text->GetText() : std::string();
}

inline void SetText(platform::ui::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

inline platform::Color ColorOf(const platform::ui::Graphic* graphic) {
    return graphic ? graphic->GetColor() : platform::Color::White();
}

inline void SetColor(platform::ui::Graphic* graphic, const platform::Color& color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

// Sets the size along both axes whatever the element's anchors are.
inline void SetSize(platform::ui::RectTransform* rect, glm::vec2 size) {
    if (rect) {
        rect->SetSizeWithCurrentAnchors(platform::ui::RectAxis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(platform::ui::RectAxis::Vertical, size.y);
    }
}

inline void SetAnchoredPosition(platform::ui::RectTransform* rect, glm::vec2 position) {
    if (rect) {
        rect->SetAnchoredPosition(position);
    }
}

// A copy of the element template `templateName` under `parent`, shown; null (with a log line) when the
// template is unknown or its root lacks the element's component.
template <typename T>
T* Instantiate(const std::string& templateName, platform::Entity* parent) {
    platform::Entity* copy = platform::Instantiate(templateName, parent);
    if (!copy) {
        return nullptr;
    }
    T* element = copy->GetComponent<T>();
    if (!element) {
        platform::Log::Error("Chart template \"" + templateName + "\" has no element of the expected kind");
        platform::Destroy(copy);
    }
    return element;
}

// Destroys the objects of every element still there and empties the list.
template <typename T>
void DestroyAll(std::vector<platform::Ref<T>>& elements) {
    for (auto& element : elements) {
        if (element) {
            platform::Destroy(element->entity());
        }
    }
    elements.clear();
}

}  // namespace Mindloft::Charts::UI::Element
