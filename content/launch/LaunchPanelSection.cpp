#include "content/launch/LaunchPanelSection.h"

#include "app/ui/Builder.h"
#include "content/launch/InterstitialController.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

// Read on the carousel's canvas, in its millimetres, 1.2 m from the user.
constexpr kit::Reading kReading{0.001f, 1.2f};
constexpr glm::vec2 kPanelSize{760, 420};

}  // namespace

InterstitialController* AddLaunchPanelSection(platform::Entity* carousel) {
    const kit::Builder kit(kReading);
    platform::Entity* root = kit.Element("LaunchPanel", carousel, kPanelSize);
    // The whole panel takes the pointer, so that resting on it keeps the carousel open.
    kit.Panel("Background", root, kPanelSize)->SetRaycastTarget(true);
    auto* panel = root->AddComponent<InterstitialController>();
    panel->m_AppNameText = kit.Label("AppName", root, "", {700, 90}, {0, 130}, kit::TextRole::Title);
    kit.Label("Explanation", root, "The room fades out and the app starts.", {700, 110}, {0, 20});
    platform::ui::Button* confirm =
        kit.TextButton("ConfirmButton", root, "Start the app", {420, 110}, {0, -125}, kit::TextRole::Title);
    confirm->onClick.Add([panel] { panel->StartApp(); }, panel);
    return panel;
}

}  // namespace tessel
