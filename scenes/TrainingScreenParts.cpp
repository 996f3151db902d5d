/*
 * Supplies the building blocks from which the screens are put together: positioned elements, plain
 * and localized labels, full-canvas panels and buttons. Each function builds on the simpler ones,
 * so a button is an element with a label inside it, and a label is an element with a text widget.
 * Text sizes come from the one shared kit, which ties them to the canvas scale and the reading
 * distance.
 */
#include "scenes/TrainingScreenParts.h"

#include "app/ui/Style.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/localization/LocalizedLabel.h"
#include "training/platform/ui/GenericButton.h"

namespace tessel::scenes::screenparts {

using platform::Entity;
namespace ui = platform::ui;

// The kit is built on the first call and shared from then on; the reference stays valid until the
// program ends.
const kit::Builder& Kit() {
    static const kit::Builder kKit({kCanvasScale, 2.0f});
    return kKit;
}

int32_t SmallWords() {
    return Kit().Size(kit::TextRole::Small);
}

// Returns a reference, so the empty case needs a string that outlives the call; the static one
// serves for that.
const std::string& TextLabel::Text() const {
    static const std::string kNone;
    return text ? text->GetText() : kNone;
}

// The parent may be null, which makes a root element, as the templates and the sign-in canvas do.
platform::Entity* Element(const std::string& name, Entity* parent, glm::vec2 at, glm::vec2 size) {
    Entity* element = Entity::Create(name, parent);
    auto* rect = element->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return element;
}

ui::Text* Label(const std::string& name, Entity* parent, glm::vec2 at, glm::vec2 size,
                const std::string& text, int32_t fontSize) {
    auto* label = Element(name, parent, at, size)->AddComponent<ui::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->SetColor(kit::Style::SurfaceText);
    return label;
}

// A label that shows the text of a key in the current locale, upper-cased when asked.
ui::Text* KeyLabel(const std::string& name, Entity* parent, glm::vec2 at, glm::vec2 size, const char* key,
                   int32_t fontSize, bool caps) {
    ui::Text* text = Label(name, parent, at, size, "", fontSize);
    // The text widget gets a TextLabel on the same entity, because the localized label writes its
    // words through that interface. Until then the text is empty.
    text->entity()->AddComponent<TextLabel>()->text = platform::Ref<ui::Text>(text);
    auto* localized = text->entity()->AddComponent<Mindloft::UI::LocalizedLabel>();
    localized->_localizationKey = key;
    localized->_useCaps = caps;
    return text;
}

// A panel of one screen: a light box filling the canvas.
Entity* Panel(const std::string& name, Entity* parent) {
    Entity* panel = Element(name, parent, {0, 0}, {800, 500});
    panel->AddComponent<ui::Image>()->SetColor(kit::Style::Surface);
    return panel;
}

Mindloft::UI::GenericButton* MakeButton(const std::string& name, Entity* parent, glm::vec2 at, glm::vec2 size,
                                        const char* key, std::function<void()> onClick,
                                        const platform::Object* owner, kit::TextRole role) {
    Entity* object = Element(name, parent, at, size);
    auto* face = object->AddComponent<ui::Image>();
    auto* button = object->AddComponent<ui::Button>();
    button->SetTargetGraphic(face);
    button->SetColors(kit::ButtonColors());
    button->onClick.Add(std::move(onClick), owner);
    auto* generic = object->AddComponent<Mindloft::UI::GenericButton>();
    generic->_button = platform::Ref<ui::Button>(button);
    const int32_t words = Kit().Size(role);
    // With a key the words are localized and in capitals. Without one the label stays empty and
    // its owner writes it, as for the dialog's two buttons.
    ui::Text* label = key ? KeyLabel("Label", object, {0, 0}, size, key, words, true)
                          : Label("Label", object, {0, 0}, size, "", words);
    label->SetColor(kit::Style::ButtonText);
    // The label covers the whole face, so it is taken out of raycasts and the pointer hits the
    // face behind it.
    label->SetRaycastTarget(false);
    generic->_label = platform::Ref<ui::Text>(label);
    return generic;
}

}  // namespace tessel::scenes::screenparts
