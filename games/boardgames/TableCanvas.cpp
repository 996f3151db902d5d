#include "games/boardgames/TableCanvas.h"

#include "app/ui/Builder.h"
#include "app/ui/ReadingDistance.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel::boardgames {

using platform::Entity;

namespace {

// The table's canvases as the kit builds them; their words take the table's own styles.
const kit::Builder kTableKit({kCanvasScale, kReadingDistance});

}  // namespace

Entity* UiObject(const std::string& name, Entity* parent, glm::vec2 size, glm::vec3 position) {
    Entity* object = kTableKit.Element(name, parent, size);
    object->SetLocalPosition(position);
    return object;
}

platform::ui::Text* Label(const std::string& name, Entity* parent, const std::string& text, glm::vec2 size,
                          glm::vec3 position, const TextStyle& style) {
    platform::ui::Text* label = kTableKit.Label(name, parent, text, size);
    label->SetFontSize(style.fontSize);
    label->SetColor(style.color);
    label->entity()->SetLocalPosition(position);
    return label;
}

platform::ui::Button* PanelButton(const std::string& name, Entity* parent, const std::string& text,
                                  glm::vec3 position, std::function<void()> onClick,
                                  const platform::Object* owner) {
    platform::ui::Button* control = kTableKit.TextButton(name, parent, text, {180, 50}, {0, 0});
    control->entity()->SetLocalPosition(position);
    kit::Builder::LabelOf(*control)->SetFontSize(kButtonText.fontSize);
    control->onClick.Add(std::move(onClick), owner);
    return control;
}

Entity* HiddenPanel(const std::string& name, Entity* canvas) {
    platform::ui::Image* background = kTableKit.Panel(name, canvas, {400, 300});
    // The panel takes the laser, so a press on it never falls through to the board behind.
    background->SetRaycastTarget(true);
    Entity* object = background->entity();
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
    // The laser reaches the canvas's buttons through the pointer kit's raycaster.
    return kTableKit.WorldCanvas(name, parent, size, position);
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
