#include "home/settings/SettingsSection.h"

#include <string>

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

platform::Entity* AddRow(platform::Entity* panel, const std::string& name, const std::string& label,
                         float y) {
    platform::Entity* row = platform::Entity::Create(name, panel);
    auto* rect = row->AddComponent<platform::ui::RectTransform>();
    rect->SetAnchoredPosition({0, y});
    rect->SetSizeDelta({460, 60});
    row->AddComponent<platform::ui::Image>();
    platform::Entity* text = platform::Entity::Create("Label", row);
    text->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({300, 50});
    text->AddComponent<platform::ui::Text>()->SetText(label);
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

void AddSettingsSection(platform::Entity* parent, platform::Entity* teleporterAvatar, platform::Entity* arc) {
    platform::Entity* panel = platform::Entity::Create("SettingsPanel", parent);
    panel->SetPosition({0.0f, 1.3f, 1.2f});
    panel->SetLocalScale(glm::vec3(0.002f));
    panel->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({500, 400});
    panel->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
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
