#include "home/settings/SettingsSection.h"

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "app/ui/Builder.h"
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
// Canvas units are millimetres, read from the menu's distance: the panel is 0.62 x 0.5 m.
constexpr kit::Reading kReading{0.001f, 1.15f};
constexpr glm::vec2 kPanelSize{620, 500};
constexpr glm::vec2 kRowSize{560, 70};

// A row's words on the left; the control fills the rest of the row.
void AddRowLabel(const kit::Builder& kit, platform::Entity* row, const std::string& label, float width) {
    platform::ui::Text* words = kit.Label("Label", row, label, {width, kRowSize.y},
                                          {(width - kRowSize.x) / 2, 0}, kit::TextRole::Body);
    words->SetAlignment(platform::ui::TextAnchor::MiddleLeft);
}

platform::ui::Toggle* AddSwitch(const kit::Builder& kit, platform::Entity* panel, const std::string& name,
                                const std::string& label, float y) {
    platform::ui::Toggle* toggle = kit.Switch(name, panel, kRowSize, {0, y});
    AddRowLabel(kit, toggle->entity(), label, kRowSize.x - kRowSize.y - kit::Style::Spacing);
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

platform::ui::Slider* AddSlider(const kit::Builder& kit, platform::Entity* panel, const std::string& name,
                                const std::string& label, float y, float min, float max, float value) {
    constexpr float kLabelWidth = 260;
    platform::Entity* row = kit.Element(name + "Row", panel, kRowSize, {0, y});
    AddRowLabel(kit, row, label, kLabelWidth);
    const float trackWidth = kRowSize.x - kLabelWidth - kit::Style::Spacing;
    platform::ui::Slider* slider = kit.Slider(
        name, row, {trackWidth, 24}, {kRowSize.x / 2 - trackWidth / 2 - kit::Style::SpacingSmall, 0});
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(value);
    return slider;
}

}  // namespace

void AddSettingsSection(platform::Entity* interfaceAnchor, platform::Entity* teleporterAvatar,
                        platform::Entity* arc) {
    const kit::Builder kit(kReading);
    platform::Entity* panel = kit.WorldCanvas("SettingsPanel", interfaceAnchor, kPanelSize, kPanelOnAnchor);
    panel->AddComponent<platform::ui::Image>()->SetColor(kit::Style::PanelBackground);
    kit.Label("Title", panel, "Settings", {kPanelSize.x - 2 * kit::Style::Margin, 70}, {0, 190},
              kit::TextRole::Title);
    auto* group = panel->AddComponent<platform::ui::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    panel->AddComponent<SettingsPanel>();

    auto* controller = panel->AddComponent<SettingsController>();
    controller->m_TeleporterAvatar = teleporterAvatar;
    controller->m_Bezier = arc;
    AddSwitch(kit, panel, "TeleportAvatarSwitch", "Avatar where I teleport", 90)
        ->onValueChanged.Add([controller](bool on) { controller->SetTeleportationAvatars(on); }, controller);
    AddSwitch(kit, panel, "TeleportArcSwitch", "Teleport arc", 0)
        ->onValueChanged.Add([controller](bool on) { controller->SetBezier(on); }, controller);
    AddSlider(kit, panel, "SuperSamplingSlider", "Sharpness", -90, 0.7f, 1.5f, 1.0f)
        ->onValueChanged.Add([controller](float scale) { controller->SetSuperSampling(scale); }, controller);
    auto* antialiasing = AddSlider(kit, panel, "AntialiasingSlider", "Smooth edges", -180, 0, 3, 0);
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
