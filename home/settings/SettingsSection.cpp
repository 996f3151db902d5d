#include "home/settings/SettingsSection.h"

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "home/settings/SettingsController.h"
#include "home/settings/SettingsPanel.h"
#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tessel {
namespace {

// The panel opens where the quick menu was: on the player interface's anchor, in front of the eyes
// at the menu's distance and a little above it (a taller panel than the menu's row), so that it is
// in full view at every place the menu can be called up.
constexpr glm::vec3 kPanelOnAnchor{0.0f, -0.15f, 1.15f};
// Canvas units are millimetres: the panel is 0.5 x 0.4 m.
constexpr float kCanvasScale = 0.001f;
constexpr int32_t kLabelFontSize = 26;
// Dark words on light rows over a dark backdrop: strong contrast at arm's length.
constexpr platform::Color kBackdropColor{0.12f, 0.12f, 0.16f, 0.95f};
constexpr platform::Color kLabelColor{0.08f, 0.08f, 0.1f, 1.0f};

platform::Entity* AddRow(platform::Entity* panel, const std::string& name, const std::string& label,
                         float y) {
    platform::Entity* row = platform::Entity::Create(name, panel);
    auto* rect = row->AddComponent<platform::ui::RectTransform>();
    rect->SetAnchoredPosition({0, y});
    rect->SetSizeDelta({460, 60});
    row->AddComponent<platform::ui::Image>();
    platform::Entity* text = platform::Entity::Create("Label", row);
    text->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({420, 50});
    auto* words = text->AddComponent<platform::ui::Text>();
    words->SetText(label);
    words->SetFontSize(kLabelFontSize);
    words->SetColor(kLabelColor);
    words->SetAlignment(platform::ui::TextAnchor::MiddleLeft);
    words->SetRaycastTarget(false);
    return row;
}

platform::ui::Toggle* AddSwitch(platform::Entity* panel, const std::string& name, const std::string& label,
                                float y) {
    auto* toggle = AddRow(panel, name, label, y)->AddComponent<platform::ui::Toggle>();
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

platform::ui::Slider* AddSlider(platform::Entity* panel, const std::string& name, const std::string& label,
                                float y, float min, float max, float value) {
    auto* slider = AddRow(panel, name, label, y)->AddComponent<platform::ui::Slider>();
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(value);
    return slider;
}

}  // namespace

void AddSettingsSection(platform::Entity* interfaceAnchor, platform::Entity* teleporterAvatar,
                        platform::Entity* arc) {
    platform::Entity* panel = platform::Entity::Create("SettingsPanel", interfaceAnchor);
    panel->SetLocalPosition(kPanelOnAnchor);
    panel->SetLocalScale(glm::vec3(kCanvasScale));
    panel->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({500, 400});
    panel->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
    panel->AddComponent<platform::ui::Image>()->SetColor(kBackdropColor);
    auto* group = panel->AddComponent<platform::ui::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    panel->AddComponent<SettingsPanel>();

    auto* controller = panel->AddComponent<SettingsController>();
    controller->m_TeleporterAvatar = teleporterAvatar;
    controller->m_Bezier = arc;
    AddSwitch(panel, "TeleportAvatarSwitch", "Avatar at the teleport target", 120)
        ->onValueChanged.Add([controller](bool on) { controller->SetTeleportationAvatars(on); }, controller);
    AddSwitch(panel, "TeleportArcSwitch", "Teleport arc", 50)
        ->onValueChanged.Add([controller](bool on) { controller->SetBezier(on); }, controller);
    AddSlider(panel, "SuperSamplingSlider", "Sharpness", -20, 0.7f, 1.5f, 1.0f)
        ->onValueChanged.Add([controller](float scale) { controller->SetSuperSampling(scale); }, controller);
    auto* antialiasing = AddSlider(panel, "AntialiasingSlider", "Smooth edges", -90, 0, 3, 0);
    antialiasing->SetWholeNumbers(true);
    // The slider's steps 0 to 3 are 0, 2, 4 and 8 samples per pixel.
    antialiasing->onValueChanged.Add(
        [controller](float step) {
            int32_t level = static_cast<int32_t>(step);
            controller->SetAntialiasing(level == 0 ? 0 : 1 << level);
        },
        controller);
}

}  // namespace tessel
