#include "home/ui/InterfaceSection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/Builder.h"
#include "app/ui/ReadingDistance.h"
#include "home/ui/ControllerAttachedDockButton.h"
#include "home/ui/DockButton.h"
#include "home/ui/DockManager.h"
#include "home/ui/HeadMountedUIBehaviour.h"
#include "home/ui/QuickMenuBehaviour.h"
#include "home/ui/QuickMenuButton.h"
#include "home/ui/TesselUiController.h"
#include "home/widgets/ShowOnLook.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

namespace ui = platform::ui;
using Position::UserPosition;
using UI::QuickMenuBehaviour;
using UI::QuickMenuButton;

// The warm yellow of the kit's buttons lights the current place's ring: it stands out from the white
// rings and from the menu's panel.
constexpr platform::Color kTesselColor = kit::Style::Button;
// A seated user's eyes are about 1.1 m up: panels below 1 m would sit in their lap.
constexpr float kSeatedMinimumHeight = 1.0f;
// The menu hangs a little below the eyes, where a glance down finds it.
constexpr float kMenuBelowEyes = -0.3f;
// The menu is read where it opens, in front of the eyes.
constexpr kit::Reading kMenuReading{0.001f, QuickMenuBehaviour::kOpenLocalZ};
// Names are at the kit's smallest size there, with rings far enough apart that the longest names
// ("Settings" beside "Help") do not run into each other.
constexpr float kButtonSpacing = 115.0f;

struct PlaceButton {
    const char* name;
    UserPosition position;
    const char* label;
};
const PlaceButton kPlaceButtons[] = {
    {"EntertainmentBtn", UserPosition::Entertainment, "TV"},
    {"FamilyBtn", UserPosition::Family, "Family"},
    {"HealthBtn", UserPosition::Health, "Porch"},
    {"TravelBtn", UserPosition::Travel, "Travel"},
};

ui::RectTransform* AddRect(platform::Entity* object, glm::vec2 position, glm::vec2 size) {
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// A word in a box wider than the button it names, so a long name still fits on one line; a button's
// name is centred under it, the download strip's title starts at its left edge.
ui::Text* AddLabel(const char* name, platform::Entity* parent, glm::vec2 position, const std::string& text,
                   ui::TextAnchor alignment = ui::TextAnchor::UpperCenter) {
    ui::Text* label =
        kit::Builder(kMenuReading).Label(name, parent, text, {200, 36}, position, kit::TextRole::Small);
    label->SetAlignment(alignment);
    // Pointing at a place's name points at its ring.
    label->SetRaycastTarget(true);
    return label;
}

QuickMenuButton* AddRingButton(const char* name, platform::Entity* parent, float x,
                               const std::string& label) {
    platform::Entity* object = platform::Entity::Create(name, parent);
    AddRect(object, {x, 0}, {70, 70});
    auto* ring = object->AddComponent<ui::EllipseShape>();
    ring->ring = true;
    ring->ringWidth = 8;
    object->AddComponent<ui::Button>();
    AddLabel("Label", object, {0, -55}, label);
    auto* button = object->AddComponent<QuickMenuButton>();
    button->tesselColor = kTesselColor;
    return button;
}

// The strip under the buttons that shows what is downloading; hidden until a download runs.
void AddDownloadStrip(platform::Entity* panel, QuickMenuBehaviour* menu) {
    platform::Entity* strip = platform::Entity::Create("DownloadingPanel", panel);
    AddRect(strip, {0, -95}, {560, 40});
    auto* group = strip->AddComponent<ui::CanvasGroup>();
    group->SetAlpha(0.0f);
    menu->downloadingPanel = platform::Ref<ui::CanvasGroup>(group);
    menu->downloadTitle =
        platform::Ref<ui::Text>(AddLabel("DownloadTitle", strip, {40, 0}, "", ui::TextAnchor::UpperLeft));
    platform::Entity* thumbnail = platform::Entity::Create("DownloadThumbnail", strip);
    AddRect(thumbnail, {-240, 0}, {60, 34});
    auto* shape = thumbnail->AddComponent<ui::RectangleShape>();
    shape->SetMaterial(std::make_shared<platform::Material>("UI/Thumbnail"));
    menu->downloadImage = platform::Ref<ui::RectangleShape>(shape);
}

void AddQuickMenu(platform::Entity* anchor) {
    platform::Entity* object = platform::Entity::Create("QuickMenu", anchor);
    object->SetLocalScale(glm::vec3(0.001f));
    AddRect(object, {0, kMenuBelowEyes}, {760, 220});
    object->SetLocalPosition({0.0f, kMenuBelowEyes, QuickMenuBehaviour::kClosedLocalZ});
    object->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    object->AddComponent<ui::CanvasGroup>();
    object->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    kit::MarkReadingDistance(*object, kMenuReading.distanceMetres);
    // The rings and their names on the kit's panel, so that the room behind never shows through the
    // words (the shelves of the family wall are as light as the names).
    kit::Builder(kMenuReading).Panel("Backing", object, {6 * kButtonSpacing + 20, 150}, {0, -20});
    auto* menu = object->AddComponent<QuickMenuBehaviour>();
    platform::Entity* panel = platform::Entity::Create("MenuPanel", object);
    menu->menuPanel = platform::Ref<ui::RectTransform>(AddRect(panel, {0, 0}, {0, 0}));
    panel->AddComponent<ui::Image>();
    float x = -2.5f * kButtonSpacing;
    for (const PlaceButton& place : kPlaceButtons) {
        AddRingButton(place.name, panel, x, place.label)->userPosition = place.position;
        x += kButtonSpacing;
    }
    AddRingButton("HelpBtn", panel, x, "Help")->m_IsHelpButton = true;
    AddRingButton("SettingsBtn", panel, x + kButtonSpacing, "Settings")->m_IsSettingsButton = true;
    AddDownloadStrip(panel, menu);
}

// The folding row of the same places, folded onto its left end.
void AddDockRow(platform::Entity* anchor) {
    platform::Entity* row = platform::Entity::Create("DockRow", anchor);
    row->SetLocalScale(glm::vec3(0.001f));
    AddRect(row, {0, kMenuBelowEyes - 0.2f}, {520, 100});
    row->SetLocalPosition({0.0f, kMenuBelowEyes - 0.2f, 1.2f});
    row->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    row->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    platform::Entity* folded = platform::Entity::Create("FoldedPlace", row);
    auto* foldedRect = AddRect(folded, {-210, 0}, {80, 80});
    std::vector<platform::Ref<DockButton>> buttons;
    float x = -210.0f;
    for (const PlaceButton& place : kPlaceButtons) {
        platform::Entity* object = platform::Entity::Create(place.name, row);
        AddRect(object, {x, 0}, {80, 80});
        object->AddComponent<ui::Image>();
        object->AddComponent<ui::Button>();
        AddLabel(DockButton::kLabelName, object, {0, -60}, place.label);
        auto* button = object->AddComponent<DockButton>();
        button->m_Position = place.position;
        button->m_CollapsedRectTransform = platform::Ref<ui::RectTransform>(foldedRect);
        buttons.emplace_back(button);
        x += 140.0f;
    }
    // Added after its buttons, so they have taken their places when it folds them at wake.
    row->AddComponent<DockManager>()->m_DockButtons = std::move(buttons);
}

// The dock buttons that fan out over the left controller while the user looks at it: the places
// of the quick menu, read from where the hand is held, about 0.6 m from the eyes.
constexpr kit::Reading kHandReading{0.001f, 0.6f};
constexpr glm::vec2 kHandButtonSize{72, 48};
constexpr float kHandButtonPitch = 80.0f;
// The row stands over the controller and a hand's breadth beyond it, tipped back towards the eyes,
// where the other hand's laser reaches its face.
constexpr glm::vec3 kRowOnController{0.0f, 0.1f, 0.15f};

ControllerAttachedDockButton* AddHandDockButton(platform::Entity* container, const PlaceButton& place,
                                                float x) {
    const kit::Builder kit(kHandReading);
    // Named as the quick menu's place buttons are, so that their clicks are written alike.
    ui::Button* face = kit.TextButton(place.name, container, place.label, kHandButtonSize, {x, 0});
    platform::Entity* object = face->entity();
    object->SetLocalScale(glm::vec3(0.6f));
    auto* button = object->AddComponent<ControllerAttachedDockButton>();
    button->m_Position = place.position;
    button->m_Duration = 0.3f;
    // They come a little towards the eyes as they grow.
    button->m_Distance = -20.0f;
    button->m_FinalScale = 1.0f;
    button->m_DisableOnStart = true;
    button->m_DisableOnHide = true;
    return button;
}

void AddDockLookGroup(platform::Entity* playerRig) {
    platform::Entity* controller = playerRig->FindChild("TrackingSpace/LeftHandAnchor/LeftControllerAnchor");
    platform::Entity* eye = playerRig->FindChild("TrackingSpace/CenterEyeAnchor");
    if (!controller || !eye) {
        return;
    }
    platform::Entity* object = platform::Entity::Create("DockLook", controller);
    // The look finds the controller and the row over it, so that the row stays out while the user
    // reads it. The box is the look's alone: left out of the physics world, the laser passes it by on
    // its way to the buttons.
    object->AddComponent<platform::BoxCollider>(glm::vec3(0.36f, 0.22f, 0.34f), glm::vec3(0.0f, 0.05f, 0.07f))
        ->SetEnabled(false);
    const kit::Builder kit(kHandReading);
    const std::size_t count = std::size(kPlaceButtons);
    platform::Entity* canvas = kit.WorldCanvas(
        "DockLookButtons", object, {kHandButtonPitch * static_cast<float>(count), 60}, kRowOnController);
    canvas->SetLocalEulerAngles({30, -20, 0});
    platform::Entity* container = kit.Element("Container", canvas, {0, 0});
    auto* group = object->AddComponent<ShowOnLook>();
    group->m_TotalFadeTime = 0.6f;
    group->m_InitialFadeTime = 0.1f;
    group->m_Distance = 10.0f;
    group->m_ContainerTransform = platform::Ref<platform::Entity>(container);
    group->m_ForwardTransform = platform::Ref<platform::Entity>(eye);
    float x = -kHandButtonPitch * (static_cast<float>(count) - 1) / 2;
    for (const PlaceButton& place : kPlaceButtons) {
        group->m_Effects.emplace_back(AddHandDockButton(container, place, x));
        x += kHandButtonPitch;
    }
}

}  // namespace

platform::Entity* PlayerInterfaceAnchor(platform::Entity* playerRig) {
    constexpr const char* kAnchorName = "HeadMountedUI";
    if (platform::Entity* anchor = playerRig->FindChild(kAnchorName)) {
        return anchor;
    }
    return platform::Entity::Create(kAnchorName, playerRig);
}

void AddInterfaceSection(platform::Entity* playerRig, platform::Entity* parent) {
    platform::Entity::Create("TesselUiController", parent)->AddComponent<TesselUiController>();
    platform::Entity* anchor = PlayerInterfaceAnchor(playerRig);
    AddQuickMenu(anchor);
    AddDockRow(anchor);
    AddDockLookGroup(playerRig);
    // After the menu, whose opening it listens to from the moment it is enabled.
    anchor->AddComponent<HeadMountedUIBehaviour>()->minimumHeight = kSeatedMinimumHeight;
}

}  // namespace tessel
