#include "games/boardgames/TableCanvas.h"

#include "app/ui/ReadingDistance.h"
#include "platform/core/Entity.h"
#include "platform/pointerkit/KitRaycasters.h"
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
    component->SetRaycastTarget(false);
    return component;
}

platform::ui::Button* PanelButton(const std::string& name, Entity* parent, const std::string& text,
                                  glm::vec3 position, std::function<void()> onClick,
                                  const platform::Object* owner) {
    Entity* object = UiObject(name, parent, {180, 50}, position);
    auto* face = object->AddComponent<platform::ui::Image>();
    face->SetColor(platform::Color::White());
    auto* control = object->AddComponent<platform::ui::Button>();
    // The kit's state colours: a pressed or switched-off button stays opaque and its words readable.
    control->SetTargetGraphic(face);
    control->SetColors(kit::ButtonColors());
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

namespace {

// Turns a canvas by a seat towards it and tips it back far enough to face the eyes of the user
// seated there, about half a metre away and 35 cm above the table.
void FaceSeat(Entity* canvas, bool blackSeat) {
    constexpr float kTiltDegrees = 37.0f;
    canvas->SetLocalEulerAngles({kTiltDegrees, blackSeat ? 180.0f : 0.0f, 0});
}

}  // namespace

platform::ui::Button* SeatButton(const std::string& canvasName, const std::string& name, Entity* table,
                                 glm::vec3 position, bool blackSeat, const std::string& text,
                                 std::function<void()> onClick, const platform::Object* owner) {
    Entity* canvas = WorldCanvas(canvasName, table, {180, 50}, position);
    FaceSeat(canvas, blackSeat);
    kit::MarkReadingDistance(*canvas, kSeatButtonDistance);
    return PanelButton(name, canvas, text, glm::vec3(0), std::move(onClick), owner);
}

Entity* PromptCanvas(const std::string& name, Entity* parent, glm::vec3 position, bool blackSeat) {
    Entity* canvas = WorldCanvas(name, parent, {400, 60}, position);
    FaceSeat(canvas, blackSeat);
    auto* background = canvas->AddComponent<platform::ui::Image>();
    background->SetColor(kPromptColor);
    // A prompt is a notice, faded out at rest: the laser passes through it to the board.
    background->SetRaycastTarget(false);
    return canvas;
}

Entity* WorldCanvas(const std::string& name, Entity* parent, glm::vec2 size, glm::vec3 position) {
    Entity* object = UiObject(name, parent, size, position);
    object->SetLocalScale(glm::vec3(kCanvasScale));
    object->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
    // The laser reaches the canvas's buttons through the pointer kit's raycaster.
    object->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    kit::MarkReadingDistance(*object, kReadingDistance);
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
