/*
 * Builds the permissions page as a world canvas in front of the seat, together with the selector
 * that moves between this scene and the home scene. One list of required permissions feeds both
 * the selector and the page's message, so they agree on what must be granted. Each status line has
 * its own components bound to a single permission, while the message component is linked to the
 * main button's handler.
 */
#include "scenes/PermissionsScene.h"

#include <array>

#include "app/permissions/AllAtOncePermissionsButtonHandler.h"
#include "app/permissions/AllAtOncePermissionsUI.h"
#include "app/permissions/OneLinePermissionStatusUI.h"
#include "app/permissions/OpenSettingsButton.h"
#include "app/permissions/PermissionsHelperStatusUI.h"
#include "app/permissions/PermissionsSceneSelector.h"
#include "app/ui/Builder.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/HomeScene.h"

namespace tessel::scenes {
namespace {

using Brightwarp::Permissions::PermissionStatus;
using Brightwarp::Permissions::PermissionType;
using platform::Entity;

// The page stands 1.6 m ahead of the seat at eye height; one canvas unit is 2 mm.
constexpr glm::vec3 kCanvasPosition{0.0f, 1.5f, 1.6f};
// At 2 mm a unit the page measures 1.8 m by 1.32 m.
constexpr glm::vec2 kCanvasSize{900, 660};
const kit::Builder kKit({0.002f, kCanvasPosition.z});

// Adding a permission here makes the selector and the message require it, but its status line
// comes from kLines, so the two lists have to be changed together.
constexpr std::array<PermissionType, 3> kRequired = {PermissionType::BWCameraPermissions,
                                                     PermissionType::BWMicrophonePermissions,
                                                     PermissionType::BWLocationWhileUsingPermissions};

struct Line {
    PermissionType type;
    const char* title;
};
// Array order is the order of the lines from top to bottom; it matches kRequired.
constexpr std::array<Line, 3> kLines = {{{PermissionType::BWCameraPermissions, "Camera"},
                                         {PermissionType::BWMicrophonePermissions, "Microphone"},
                                         {PermissionType::BWLocationWhileUsingPermissions, "Location"}}};

void BuildSelector() {
    auto* selector = Entity::Create("PermissionsSceneSelector")
                         ->AddComponent<Brightwarp::Permissions::PermissionsSceneSelector>();
    selector->PermissionsScene = kPermissionsSceneName;
    selector->MainScene = kHomeSceneName;
    // The selector gets its own copy of the list, as does the message in BuildPage.
    selector->RequiredPermissions.assign(kRequired.begin(), kRequired.end());
}

// A permission's line: its name, the status text, a mark for a known status (green granted, red
// refused) and a waiting mark while its request runs.
void BuildStatusLine(Entity* canvas, const Line& line, float y) {
    Entity* row = kKit.Element(line.title, canvas, {800, 90}, {0, y});
    // Kept inactive while the status components are added, so they wake only after their
    // permission and references are set.
    row->SetActive(false);
    kKit.Panel("Row", row, {800, 90}, {0, 0}, kit::Tone::Surface);
    kKit.Label("Name", row, line.title, {200, 60}, {-290, 0}, kit::TextRole::Body, kit::Tone::Surface);
    auto* statusText =
        kKit.Label("Status", row, "", {470, 86}, {45, 0}, kit::TextRole::Small, kit::Tone::Surface);
    // The mark and the waiting dots share the position x = 345, since they take turns in the same
    // spot. The status text, 470 wide around x = 45, ends at 280 and so stays clear of both.
    auto* symbol = kKit.Panel("StatusSymbol", row, {50, 50}, {345, 0});
    Entity* waiting =
        kKit.Label("Waiting", row, "...", {60, 60}, {345, 0}, kit::TextRole::Body, kit::Tone::Surface)
            ->entity();

    // Two components watch the same permission: this one is given the text, the next one the
    // coloured mark and the waiting dots. Both must be given the same type, or a line would show
    // the wording of one permission beside the mark of another.
    auto* status = row->AddComponent<Brightwarp::Permissions::PermissionsHelperStatusUI>();
    status->Permission = line.type;
    status->text = platform::Ref<platform::ui::Text>(statusText);
    auto* ui = row->AddComponent<Brightwarp::Permissions::OneLinePermissionStatusUI>();
    ui->MyPermission = line.type;
    ui->StatusSymbol = platform::Ref<platform::ui::Image>(symbol);
    ui->RequestInProgressSymbol = platform::Ref<Entity>(waiting);
    // The name stays beside the mark: only the mark changes with the status.
    ui->HideIconWhenStatusSet = false;
    // Both entries leave the picture null and differ only in colour. Denied and restricted share
    // one entry, so they look alike here; a status that is in neither entry has no colour
    // assigned.
    ui->IconsForStatus = {
        {{PermissionStatus::BWPermissionStatusAuthorized}, nullptr, kit::Style::Fill},
        {{PermissionStatus::BWPermissionStatusDenied, PermissionStatus::BWPermissionStatusRestricted},
         nullptr,
         kit::Style::Warning},
    };
    row->SetActive(true);
}

void BuildPage() {
    Entity* canvas = kKit.WorldCanvas("PermissionsCanvas", nullptr, kCanvasSize, kCanvasPosition);
    kKit.TitledPanel("Page", canvas, kCanvasSize, {0, 0}, "Permissions");

    // Starts empty; the message component is given this label to write into.
    auto* messageText = kKit.Label("Message", canvas, "", {820, 110}, {0, 185}, kit::TextRole::Body);
    auto* message = canvas->AddComponent<Brightwarp::Permissions::AllAtOncePermissionsUI>();
    message->MessageText = platform::Ref<platform::ui::Text>(messageText);
    message->PermissionsInOrder.assign(kRequired.begin(), kRequired.end());

    for (size_t i = 0; i < kLines.size(); ++i) {
        // Lines sit at y = 80, -20 and -120. With rows 90 high, a step of 100 leaves 10 units
        // between them, and the last one ends at -165, above the buttons, whose top edge is at
        // -225.
        BuildStatusLine(canvas, kLines[i], 80.0f - 100.0f * static_cast<float>(i));
    }

    platform::ui::Button* button = kKit.TextButton("PermissionsButton", canvas, "Let's Go!", {360, 80},
                                                   {-200, -265}, kit::TextRole::Body);
    auto* handler =
        button->entity()->AddComponent<Brightwarp::Permissions::AllAtOncePermissionsButtonHandler>();
    handler->button = platform::Ref<platform::ui::Button>(button);
    // The text button creates its own caption, so the label is fetched from the button's children;
    // the handler needs it to change the wording as the page's state changes.
    handler->label =
        platform::Ref<platform::ui::Text>(button->entity()->GetComponentInChildren<platform::ui::Text>());
    // Linked only now because the handler lives on the button, which is built after the message.
    message->PermissionsHandler =
        platform::Ref<Brightwarp::Permissions::AllAtOncePermissionsButtonHandler>(handler);

    // Separate from the main button: its component is given nothing but the button itself, with no
    // link to the message or the handler.
    platform::ui::Button* settings =
        kKit.TextButton("SettingsButton", canvas, "Settings", {300, 80}, {220, -265}, kit::TextRole::Body);
    settings->entity()->AddComponent<Brightwarp::Permissions::OpenSettingsButton>()->button =
        platform::Ref<platform::ui::Button>(settings);
}

}  // namespace

void BuildPermissionsScene() {
    BuildTableSeat();
    BuildSelector();
    BuildPage();
}

}  // namespace tessel::scenes
