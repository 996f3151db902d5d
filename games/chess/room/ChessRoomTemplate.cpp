/*
 * Builds the entity tree of the room's chess table and registers it under
 * ChessRoomTemplate::kTemplate. buildRoomTable starts from the plain table, adds the network,
 * audio and UI components, and then hangs the panels, prompts and concede buttons on it. The
 * components come first because the later steps store references in them and bind button callbacks
 * to the UI controller. From then on a press goes straight to that controller, which decides what
 * the local seat may do.
 */
#include "games/chess/room/ChessRoomTemplate.h"

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "games/boardgames/AudioController.h"
#include "games/boardgames/ConfettiInstantiator.h"
#include "games/boardgames/ConfettiTemplates.h"
#include "games/boardgames/TableCanvas.h"
#include "games/boardgames/TablePanels.h"
#include "games/chess/room/ChessNetworkController.h"
#include "games/chess/room/ChessUiViewController.h"
#include "games/chess/room/ChessWinLossController.h"
#include "games/chess/table/ChessTableTemplate.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using Chess::ChessUiViewController;
using platform::Entity;
using Panel = ChessUiViewController::ChessUiPanel;

using boardgames::HiddenPanel;
using boardgames::Label;
using boardgames::PanelButton;
using boardgames::UiObject;
using boardgames::WorldCanvas;

// Splits its references between two owners: the network controller gets the multiplayer button and
// the invitation prompt, the UI controller gets the panel and its group of controls. Both pointers
// are used unchecked, so they must not be null.
void buildStartPanel(ChessUiViewController* ui, ChessNetworkController* network, Entity* canvas) {
    Entity* start = HiddenPanel("StartGamePanel", canvas);
    Label("Title", start, "Play chess", {380, 60}, {0, 110, 0}, boardgames::kTitleText);
    // The buttons share this parent so that one entry in restartButtons covers all three.
    // FaceCurrentUserPosition hides the group for seat 1, while the title and the invitation
    // prompt, which hang from the panel itself, are not affected.
    Entity* controls = UiObject("Controls", start, {380, 180});
    network->multiplayerButton = platform::Ref<platform::ui::Button>(PanelButton(
        "PlayTogether", controls, "Play together", {0, 40, 0}, [ui] { ui->StartNewGame(true); }, ui));
    PanelButton(
        "PlayComputer", controls, "Play the computer", {0, -20, 0}, [ui] { ui->StartNewGame(false); }, ui);
    PanelButton(
        "Rules", controls, "Rules", {0, -80, 0}, [ui] { ui->DisplayUIPanel(Panel::Rules); }, ui);
    network->multiplayerPrompt = platform::Ref<Entity>(
        Label("MultiplayerPrompt", start, "Invite someone to play together", {380, 40}, {0, -130, 0})
            ->entity());
    ui->StartGamePanel = platform::Ref<Entity>(start);
    ui->restartButtons.emplace_back(controls);
}

constexpr const char* kChessRules =
    "Move a piece by pointing at it and then at its square. White moves first; checkmate the other "
    "king to win.";

// A prompt beside one side of the board: a background and a row that sizes itself to the text.
platform::ui::Canvas* buildPrompt(const std::string& name, Entity* table, glm::vec3 position, bool blackSeat,
                                  platform::Ref<platform::ui::Text>& text) {
    // Returns the canvas and hands the message label back through text. The label starts empty;
    // DisplayMovePrompt fills it and looks for the layout group on the label's parent, so the
    // label must stay directly under the row.
    Entity* canvas = boardgames::PromptCanvas(name, table, position, blackSeat);
    Entity* row = UiObject("Row", canvas, {400, 60});
    row->AddComponent<platform::ui::HorizontalLayoutGroup>();
    text = platform::Ref<platform::ui::Text>(
        Label("Message", row, "", {380, 50}, glm::vec3(0), boardgames::kPromptText));
    return canvas->GetComponent<platform::ui::Canvas>();
}

Entity* buildRoomTable() {
    Entity* root = ChessTableTemplate::BuildTable();
    root->SetName(ChessRoomTemplate::kTemplate);
    root->AddComponent<platform::relay::NetworkView>();
    root->AddComponent<platform::AudioSource>();
    auto* audio = root->AddComponent<AudioController>();
    // The audio source has to be on the root before this lookup, or the controller would get an
    // empty reference.
    audio->SFXAudioSource = platform::Ref<platform::AudioSource>(root->GetComponent<platform::AudioSource>());
    auto* network = root->AddComponent<ChessNetworkController>();
    auto* ui = root->AddComponent<ChessUiViewController>();

    ui->confettiInstantiator = platform::Ref<ConfettiInstantiator>(ConfettiTemplates::AddConfettiSpace(root));

    // The panels stand over the far side of the table. The UI turns their canvas to the seat in use
    // (unturned for the Black seat, half a turn for the others), so the canvas hangs from a mount
    // that faces the Black seat.
    Entity* mount = Entity::Create("UICanvasMount", root);
    mount->SetLocalPosition({0, 0.35f, 0.3f});
    // For the White seat the canvas's own -180 cancels this 180, which leaves it at 0 relative to
    // the table; for the Black seat the canvas is at 0 and the mount's half turn remains.
    mount->SetLocalEulerAngles({0, 180, 0});
    Entity* canvas = WorldCanvas("UICanvas", mount, {400, 300}, glm::vec3(0));
    canvas->SetLocalScale(glm::vec3(boardgames::kPanelCanvasScale));
    ui->UICanvas = platform::Ref<platform::ui::Canvas>(canvas->GetComponent<platform::ui::Canvas>());
    buildStartPanel(ui, network, canvas);
    boardgames::BuildResultPanel<ChessWinLossController>(ui, canvas);
    boardgames::BuildConcedeAndRulesPanels(ui, canvas, kChessRules);
    // White's side of the table lies at negative z and Black's at positive z. Each call also fills
    // the matching text reference through its last argument.
    ui->WhiteMoveHelpCanvas = platform::Ref<platform::ui::Canvas>(
        buildPrompt("WhiteMoveHelpCanvas", root, {0, 0.12f, -0.32f}, false, ui->m_WhiteMoveText));
    ui->BlackMoveHelpCanvas = platform::Ref<platform::ui::Canvas>(
        buildPrompt("BlackMoveHelpCanvas", root, {0, 0.12f, 0.32f}, true, ui->m_BlackMoveText));
    // The concede buttons stand right of each player's side of the board, clear of the capture piles.
    ui->WhiteConcedeButton = platform::Ref<platform::ui::Button>(boardgames::SeatButton(
        "WhiteConcede", "WhiteConcedeButton", root, {0.45f, 0.06f, -0.15f}, false, "Concede",
        [ui] { ui->OnConcedeSelect(); }, ui));
    ui->BlackConcedeButton = platform::Ref<platform::ui::Button>(boardgames::SeatButton(
        "BlackConcede", "BlackConcedeButton", root, {-0.45f, 0.06f, 0.15f}, true, "Concede",
        [ui] { ui->OnConcedeSelect(); }, ui));
    return root;
}

}  // namespace

void ChessRoomTemplate::Register() {
    ChessTableTemplate::Register();
    // Confetti has a registry key of its own, so it is checked apart from the room table: either
    // one may already be registered without the other.
    if (!platform::TemplateRegistry::Has(ConfettiInstantiator::ConfettiResource)) {
        ConfettiTemplates::Register();
    }
    if (!platform::TemplateRegistry::Has(kTemplate)) {
        platform::TemplateRegistry::Register(kTemplate, buildRoomTable, 1);  // one experience per person
    }
}

}  // namespace tessel
