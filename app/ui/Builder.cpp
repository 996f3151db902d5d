/*
 * Builds interface objects by composing a few steps: every shape starts as an Element, an entity
 * with a sized and placed rect transform, and gains images, texts or controls from there. Colours
 * come from the tones and the palette, and font sizes from the one Reading the builder holds, so a
 * builder's shapes belong under a canvas read in that same way. In each control one graphic is
 * left to take the laser, while the words, icons, fills and handles above it are switched off as
 * raycast targets and let the press through.
 */
#include "app/ui/Builder.h"

#include "app/ui/ReadingDistance.h"
#include "platform/core/Entity.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tessel::kit {

using platform::Entity;

// With a unit of 0.001 m, a canvas of 600 by 400 units is 0.6 m by 0.4 m in the room. That holds
// while the parents have a scale of 1, since the unit is applied as the canvas's local scale.
Entity* Builder::WorldCanvas(const std::string& name, Entity* parent, glm::vec2 size, glm::vec3 position,
                             bool pointable) const {
    Entity* canvas = Element(name, parent, size);
    // Follows Element, which has just placed the object at {0, 0}.
    canvas->SetLocalPosition(position);
    canvas->SetLocalScale(glm::vec3(m_Reading.unitMetres));
    canvas->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
    if (pointable) {
        canvas->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    }
    // TextsTooSmallToRead looks upwards from each text for this mark; without it, every word on
    // the canvas would be reported.
    MarkReadingDistance(*canvas, m_Reading.distanceMetres);
    return canvas;
}

Entity* Builder::Element(const std::string& name, Entity* parent, glm::vec2 size, glm::vec2 position) const {
    Entity* object = Entity::Create(name, parent);
    auto* rect = object->AddComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

Entity* Builder::Row(const std::string& name, Entity* parent, glm::vec2 size, glm::vec2 position,
                     float spacing) const {
    Entity* row = Element(name, parent, size, position);
    auto* layout = row->AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = platform::ui::TextAnchor::MiddleCenter;
    // With control and expansion off on both axes, children keep the sizes Element gave them, and
    // the row only positions them.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return row;
}

platform::ui::Image* Builder::Panel(const std::string& name, Entity* parent, glm::vec2 size,
                                    glm::vec2 position, Tone tone) const {
    auto* image = Element(name, parent, size, position)->AddComponent<platform::ui::Image>();
    image->SetColor(ColorsOf(tone).background);
    // A panel that took the laser could cover a control behind it; Switch also relies on this for
    // its box.
    image->SetRaycastTarget(false);
    return image;
}

platform::ui::Image* Builder::TitledPanel(const std::string& name, Entity* parent, glm::vec2 size,
                                          glm::vec2 position, const std::string& title) const {
    platform::ui::Image* panel = Panel(name, parent, size, position);
    const float titleHeight = static_cast<float>(Size(TextRole::Title)) * 1.4f;
    // The box is 1.4 times the font size high and sits one margin below the top edge. Read at 1.2
    // m with 0.001 m units, the title size is 64, so the height is 89.6; on a panel of 600 by 400
    // the centre lies at 200 - 30 - 44.8 = 125.2 and the width is 540.
    Label("Title", panel->entity(), title, {size.x - 2 * Style::Margin, titleHeight},
          {0, size.y / 2 - Style::Margin - titleHeight / 2}, TextRole::Title);
    return panel;
}

platform::ui::Text* Builder::Label(const std::string& name, Entity* parent, const std::string& text,
                                   glm::vec2 size, glm::vec2 position, TextRole role, Tone tone) const {
    auto* label = Element(name, parent, size, position)->AddComponent<platform::ui::Text>();
    label->SetText(text);
    label->SetFontSize(Size(role));
    label->SetColor(ColorsOf(tone).text);
    label->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

namespace {

// The button's background draws white and takes the state colours as its tint.
platform::ui::Button* MakeButton(Entity* object) {
    // This image is what the laser hits, so unlike a Panel's it is not switched off as a raycast
    // target.
    auto* background = object->AddComponent<platform::ui::Image>();
    background->SetColor(platform::Color::White());
    auto* button = object->AddComponent<platform::ui::Button>();
    button->SetTargetGraphic(background);
    button->SetColors(ButtonColors());
    return button;
}

}  // namespace

platform::ui::Button* Builder::TextButton(const std::string& name, Entity* parent, const std::string& text,
                                          glm::vec2 size, glm::vec2 position, TextRole role) const {
    platform::ui::Button* button = MakeButton(Element(name, parent, size, position));
    // The words fill the whole button, which works only because Label makes them transparent to
    // the pointer.
    Label("Label", button->entity(), text, size, {0, 0}, role, Tone::Button);
    return button;
}

// Returns the first text found under the button, which for a TextButton is its "Label" child.
// IconButton adds no text, so there is nothing of the kit's to find there.
platform::ui::Text* Builder::LabelOf(const platform::ui::Button& button) {
    return button.entity()->GetComponentInChildren<platform::ui::Text>(true);
}

platform::ui::Button* Builder::IconButton(const std::string& name, Entity* parent,
                                          platform::ui::SpritePtr icon, glm::vec2 size,
                                          glm::vec2 position) const {
    platform::ui::Button* button = MakeButton(Element(name, parent, size, position));
    // The icon is a square fitted to the shorter side with 10 units free all round: a button of
    // 200 by 70 gets an icon of 50. Both sides must exceed 20 units, or nothing is left for the
    // picture.
    const float side = std::min(size.x, size.y) - 2 * Style::SpacingSmall;
    auto* picture = Element("Icon", button->entity(), {side, side})->AddComponent<platform::ui::Image>();
    picture->SetSprite(std::move(icon));
    picture->SetColor(Style::ButtonText);
    picture->SetRaycastTarget(false);
    return button;
}

platform::ui::Slider* Builder::ValueBar(const std::string& name, Entity* parent, glm::vec2 size,
                                        glm::vec2 position, platform::Color fill) const {
    auto* track = Element(name, parent, size, position)->AddComponent<platform::ui::Image>();
    track->SetColor(Style::Track);
    track->SetRaycastTarget(false);
    auto* slider = track->entity()->AddComponent<platform::ui::Slider>();
    // Not for dragging, and not greyed out as a switched-off control would be.
    slider->SetInteractable(false);
    slider->SetTransition(platform::ui::Transition::None);
    // Starts without a size of its own, because the slider stretches it to the share its value
    // calls for.
    auto* filled = Element("Fill", track->entity(), {0, 0})->AddComponent<platform::ui::Image>();
    filled->SetColor(fill);
    filled->SetRaycastTarget(false);
    slider->SetFillRect(filled->GetRectTransform());
    return slider;
}

// Differs from ValueBar in staying interactable, leaving the track as a raycast target and adding
// a handle.
platform::ui::Slider* Builder::Slider(const std::string& name, Entity* parent, glm::vec2 size,
                                      glm::vec2 position) const {
    // The whole track takes the laser, so a press anywhere along it sets the value there.
    auto* track = Element(name, parent, size, position)->AddComponent<platform::ui::Image>();
    track->SetColor(Style::Track);
    auto* slider = track->entity()->AddComponent<platform::ui::Slider>();
    slider->SetTransition(platform::ui::Transition::None);
    auto* filled = Element("Fill", track->entity(), {0, 0})->AddComponent<platform::ui::Image>();
    filled->SetColor(Style::Accent);
    filled->SetRaycastTarget(false);
    slider->SetFillRect(filled->GetRectTransform());
    // The handle is a square 1.4 times the track's height: on a track 30 high it measures 42 and
    // stands out 6 above and below. It ignores the laser, so a press on it lands on the track.
    auto* handle = Element("Handle", track->entity(), {size.y * 1.4f, size.y * 1.4f})
                       ->AddComponent<platform::ui::Image>();
    handle->SetColor(Style::Button);
    handle->SetRaycastTarget(false);
    slider->SetHandleRect(handle->GetRectTransform());
    return slider;
}

platform::ui::Toggle* Builder::Switch(const std::string& name, Entity* parent, glm::vec2 size,
                                      glm::vec2 position) const {
    Entity* object = Element(name, parent, size, position);
    auto* hit = object->AddComponent<platform::ui::Image>();
    hit->SetColor(platform::Color::Clear());  // the whole row takes the laser; only the box is drawn
    auto* toggle = object->AddComponent<platform::ui::Toggle>();
    toggle->SetTransition(platform::ui::Transition::None);
    const float side = size.y;
    // Flush with the right end: in a row of 460 by 60 the box is 60 wide and centred at 230 - 30 =
    // 200, so its edge meets the row's at 230. Neither the box nor the mark takes the laser, which
    // leaves the whole row to the toggle.
    auto* box = Panel("Box", object, {side, side}, {size.x / 2 - side / 2, 0}, Tone::Button);
    // A heavy check mark on the yellow box: shown while on, an empty box while off.
    auto* mark = Label("Check", box->entity(), "\u2714", {side, side}, {0, 0}, TextRole::Title, Tone::Button);
    toggle->SetCheckGraphic(mark);
    return toggle;
}

}  // namespace tessel::kit
