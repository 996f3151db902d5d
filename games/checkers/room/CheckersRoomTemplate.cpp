/*
 * Builds the checkers table used in a shared room and registers it as a template. BuildRoomTable
 * starts from the plain checkers table, adds the network, board and UI components to its root, and
 * wires them to one another by reference. The panels, prompts and concede buttons are then hung on
 * the same root, with their callbacks going to the one UiViewController. Register puts the
 * templates this table builds on in place before the room table itself.
 */
#include "games/checkers/room/CheckersRoomTemplate.h"

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "games/boardgames/ConfettiInstantiator.h"
#include "games/boardgames/ConfettiTemplates.h"
#include "games/boardgames/TableCanvas.h"
#include "games/boardgames/TablePanels.h"
#include "games/boardgames/WinLossController.h"
#include "games/checkers/GameController.h"
#include "games/checkers/board/CheckersTableTemplate.h"
#include "games/checkers/room/AlertPopUpController.h"
#include "games/checkers/room/CheckersNetworkController.h"
#include "games/checkers/room/CreateBoard.h"
#include "games/checkers/room/Initializer.h"
#include "games/checkers/room/UiViewController.h"
#include "platform/core/Entity.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using boardgames::HiddenPanel;
using boardgames::Label;
using boardgames::PanelButton;
using boardgames::UiObject;
using boardgames::WorldCanvas;
using Checkers::CheckersUiPanel;
using Checkers::UiViewController;
using platform::Entity;

// Fills the start panel and shares out its parts. The two-player button and its note go to the
// initializer, which switches them by the number of people in the room, while the panel itself
// goes to the view controller, which shows it through DisplayUIPanel.
void BuildStartPanel(UiViewController* ui, Checkers::Initializer* initializer, Entity* canvas) {
    Entity* start = HiddenPanel("StartGamePanel", canvas);
    Label("Title", start, "Play checkers", {380, 60}, {0, 110, 0}, boardgames::kTitleText);
    initializer->multiplayerButton = platform::Ref<platform::ui::Button>(PanelButton(
        "PlayTogether", start, "Play together", {0, 40, 0}, [ui] { ui->StartNewGame(true); }, ui));
    PanelButton(
        "PlayComputer", start, "Play the computer", {0, -20, 0}, [ui] { ui->StartNewGame(false); }, ui);
    PanelButton(
        "Rules", start, "Rules", {0, -80, 0}, [ui] { ui->DisplayUIPanel(CheckersUiPanel::Rules); }, ui);
    // The note is kept as an entity rather than as the component Label returns, because the
    // initializer shows and hides it with SetActive.
    initializer->multiplayerPrompt = platform::Ref<Entity>(
        Label("MultiplayerPrompt", start, "Invite someone to play together", {380, 40}, {0, -130, 0})
            ->entity());
    ui->StartGamePanel = platform::Ref<Entity>(start);
}

constexpr const char* kCheckersRules =
    "Point at one of your checkers, then at a marked square. A capture must be taken, and a "
    "checker that reaches the far row is crowned. Take all your opponent's checkers to win.";

// Returns the canvas component rather than the entity, since the view controller holds its prompts
// as canvases and reaches the entity through them when it switches sides.
platform::ui::Canvas* BuildPrompt(const std::string& name, Entity* table, glm::vec3 position,
                                  bool blackSeat) {
    Entity* canvas = boardgames::PromptCanvas(name, table, position, blackSeat);
    Label("Message", canvas, "Capture when you can: it must be taken!", {380, 50}, glm::vec3(0),
          boardgames::kPromptText);
    return canvas->GetComponent<platform::ui::Canvas>();
}

Entity* BuildRoomTable() {
    Entity* root = CheckersTableTemplate::Build();
    root->SetName(CheckersRoomTemplate::kTemplate);
    root->AddComponent<platform::relay::NetworkView>();
    // The seat gives the colour here: the table's own colour choice stays hidden.
    Entity* startScreen = CheckersTableTemplate::StartScreen(*root);
    if (startScreen) {
        startScreen->SetActive(false);
    }
    auto* network = root->AddComponent<CheckersNetworkController>();
    root->AddComponent<Checkers::CreateBoard>()->m_StartCanvas = platform::Ref<Entity>(startScreen);
    auto* ui = root->AddComponent<UiViewController>();
    auto* initializer = root->AddComponent<Checkers::Initializer>();
    // Nothing here adds a GameController, so it has to come with the table built above.
    // UiViewController::Awake looks for it again if this reference is empty.
    ui->m_GameController =
        platform::Ref<Checkers::GameController>(root->GetComponent<Checkers::GameController>());
    network->m_Ui = platform::Ref<UiViewController>(ui);
    ui->confettiInstantiator = platform::Ref<ConfettiInstantiator>(ConfettiTemplates::AddConfettiSpace(root));

    // The panels stand behind the board's far (Black) edge, facing the White seat.
    Entity* canvas = WorldCanvas("UICanvas", root, {400, 300}, {0, 0.35f, 0.34f});
    canvas->SetLocalScale(glm::vec3(boardgames::kPanelCanvasScale));
    ui->UICanvas = platform::Ref<platform::ui::Canvas>(canvas->GetComponent<platform::ui::Canvas>());
    BuildStartPanel(ui, initializer, canvas);
    // GameEnd looks for a component of this same type on the result panel to switch its buttons,
    // so the two must be changed together.
    boardgames::BuildResultPanel<WinLossController>(ui, canvas);
    boardgames::BuildConcedeAndRulesPanels(ui, canvas, kCheckersRules);
    // White sits on the negative z side and Black on the positive one, so the prompts mirror each
    // other at -0.3 and 0.3.
    ui->WhiteMoveHelpCanvas = platform::Ref<platform::ui::Canvas>(
        BuildPrompt("WhiteMoveHelpCanvas", root, {0, 0.12f, -0.3f}, false));
    ui->BlackMoveHelpCanvas =
        platform::Ref<platform::ui::Canvas>(BuildPrompt("BlackMoveHelpCanvas", root, {0, 0.12f, 0.3f}, true));
    // The concede buttons stand left of each player's side of the board, beyond the capture piles.
    ui->WhiteConcedeButton = platform::Ref<platform::ui::Button>(boardgames::SeatButton(
        "WhiteConcedeButtonCanvas", "WhiteConcedeButton", root, {-0.45f, 0.06f, -0.15f}, false, "Concede",
        [ui] { ui->OnConcedeSelect(); }, ui));
    ui->BlackConcedeButton = platform::Ref<platform::ui::Button>(boardgames::SeatButton(
        "BlackConcedeButtonCanvas", "BlackConcedeButton", root, {0.45f, 0.06f, 0.15f}, true, "Concede",
        [ui] { ui->OnConcedeSelect(); }, ui));
    return root;
}

}  // namespace

// Repeated calls leave existing entries alone for the three templates checked by name. The
// pop-up's own Register is called each time, with no check at this level.
void CheckersRoomTemplate::Register() {
    if (!platform::TemplateRegistry::Has(CheckersTableTemplate::kName)) {
        CheckersTableTemplate::Register();
    }
    if (!platform::TemplateRegistry::Has(ConfettiInstantiator::ConfettiResource)) {
        ConfettiTemplates::Register();
    }
    Checkers::AlertPopUpController::Register();
    if (!platform::TemplateRegistry::Has(kTemplate)) {
        platform::TemplateRegistry::Register(kTemplate, BuildRoomTable, 1);  // one experience per person
    }
}

}  // namespace tessel
