#include "games/boardgames/TableCanvas.h"

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel::boardgames {

using platform::Entity;

Entity* UiObject(const std::string& name, Entity* parent, glm::vec2 size, glm::vec3 position) {
    Entity* object = Entity::Create(name, parent);
    object->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(size);
    object->SetLocalPosition(position);
    return object;
}

platform::ui::Text* Label(const std::string& name, Entity* parent, const std::string& text, glm::vec2 size,
                          glm::vec3 position, const TextStyle& style) {
    auto* component = UiObject(name, parent, size, position)->AddComponent<platform::ui::Text>();
    component->SetText(text);
    component->SetFontSize(style.fontSize);
    component->SetColor(style.color);
    component->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    return component;
}

platform::ui::Button* PanelButton(const std::string& name, Entity* parent, const std::string& text,
                                  glm::vec3 position, std::function<void()> onClick,
                                  const platform::Object* owner) {
    Entity* object = UiObject(name, parent, {180, 50}, position);
    object->AddComponent<platform::ui::Image>()->SetColor(kButtonColor);
    auto* control = object->AddComponent<platform::ui::Button>();
    control->onClick.Add(std::move(onClick), owner);
    Label("Label", object, text, {180, 50}, glm::vec3(0), kButtonText);
    return control;
}

Entity* HiddenPanel(const std::string& name, Entity* canvas) {
    Entity* object = UiObject(name, canvas, {400, 300});
    object->AddComponent<platform::ui::Image>()->SetColor(kPanelColor);
    object->SetActive(false);
    return object;
}

Entity* PromptCanvas(const std::string& name, Entity* parent, glm::vec3 position) {
    Entity* canvas = WorldCanvas(name, parent, {400, 60}, position);
    canvas->AddComponent<platform::ui::Image>()->SetColor(kPromptColor);
    return canvas;
}

Entity* WorldCanvas(const std::string& name, Entity* parent, glm::vec2 size, glm::vec3 position) {
    Entity* object = UiObject(name, parent, size, position);
    object->SetLocalScale(glm::vec3(kCanvasScale));
    object->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
    return object;
}

std::vector<platform::ui::Graphic*> GraphicsUnder(platform::ui::Canvas* canvas) {
    if (!canvas) {
        return {};
    }
    return canvas->entity()->GetComponentsInChildren<platform::ui::Graphic>(true);
}

void SetActiveIfSet(const platform::Ref<Entity>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetTextIfSet(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace tessel::boardgames
