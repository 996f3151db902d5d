/*
 * Builds the speed notice in code: first the shared test controller, then a root entity carrying
 * the notice component, and under it the canvas with its labels and buttons. The order matters,
 * because the notice looks the controller up in its Awake and subscribes to nothing if there is
 * none.
 */
#include "content/bandwidth/SpeedNoticeSection.h"

#include "app/AppConfig.h"
#include "app/ui/Builder.h"
#include "content/bandwidth/BandwidthTestController.h"
#include "content/bandwidth/InternetSpeedNotification.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

// The speed a VR video streams well at, in Mbit/s.
constexpr double kSuggestedSpeed = 10.0;

void AddSpeedTest() {
    // A second call keeps the controller already there, along with the address and length it was
    // given at first.
    if (Vintaro::BandwidthTestController::Instance()) {
        return;
    }
    auto* controller =
        platform::Entity::Create("BandwidthTestController")->AddComponent<Vintaro::BandwidthTestController>();
    const AppConfig& config = AppConfig::Current();
    controller->m_TestFileUrl = config.GetString("bandwidth.testFileUrl");
    controller->m_FileLength = config.GetInt("bandwidth.testFileLength");
}

}  // namespace

void AddSpeedNoticeSection(platform::Entity* parent) {
    AddSpeedTest();
    // Placed in front of the user when it opens, a metre and a half away.
    const kit::Builder kit({0.001f, InternetSpeedNotification::kPanelDistance});
    constexpr glm::vec2 kSize{760, 420};
    platform::Entity* root = platform::Entity::Create("InternetSpeedNotification", parent);
    // The root stays inactive while it is put together and is switched on last, once the notice
    // has its references.
    root->SetActive(false);
    platform::Entity* panel = kit.WorldCanvas("SpeedTestPanel", root, kSize, {0, 0, 0});
    kit.Panel("Backdrop", panel, kSize);
    platform::ui::Text* header =
        kit.Label("Header", panel, "Your internet speed is", {700, 90}, {0, 140}, kit::TextRole::Title);
    platform::ui::Text* speed = kit.Label("Speed", panel, "", {700, 90}, {0, 40}, kit::TextRole::Title);
    // The two buttons sit 360 units apart and are 320 wide, which leaves a gap of 40.
    platform::ui::Button* retry = kit.TextButton("Retry", panel, "Test again", {320, 90}, {-180, -130});
    platform::ui::Button* close = kit.TextButton("Close", panel, "Close", {320, 90}, {180, -130});
    // Only the panel is hidden; the notice sits on the root, which stays active to take progress
    // and results.
    panel->SetActive(false);
    auto* notice = root->AddComponent<InternetSpeedNotification>();
    notice->m_SpeedTestPanel = platform::Ref<platform::Entity>(panel);
    notice->m_SpeedHeader = platform::Ref<platform::ui::Text>(header);
    notice->m_SpeedText = platform::Ref<platform::ui::Text>(speed);
    // Replaces the component's default of 5, so a result of 8 opens the panel here.
    notice->m_SuggestedSpeed = kSuggestedSpeed;
    retry->onClick.Add([notice] { notice->OnClickRetry(); }, notice);
    close->onClick.Add([notice] { notice->OnClickClose(); }, notice);
    root->SetActive(true);
}

}  // namespace tessel
