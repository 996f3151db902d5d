/*
 * Assembles the block puzzle as an entity tree: a world canvas with title, instruction, game and
 * closing panels, whose buttons call one TenTenUiManager or one Delete on the root. Only the title
 * panel starts active. The closing panel is built before the game panel, because the game's
 * controller needs its score text. Bricks and empty cells are registered separately as templates,
 * and the controller knows them only by name.
 */
#include "scenes/TenByTenTemplate.h"

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/ui/Builder.h"
#include "braingames/frame/hub/Delete.h"
#include "games/casual/base/PlaySfx.h"
#include "games/casual/base/ScoreCounter.h"
#include "games/casual/base/TopScoreCounter.h"
#include "games/casual/tenbyten/FigureController.h"
#include "games/casual/tenbyten/GameController1010.h"
#include "games/casual/tenbyten/GameSelector.h"
#include "games/casual/tenbyten/TenTenUiManager.h"
#include "games/casual/themes/SetThemeColor.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CasualGamesScenes.h"
#include "scenes/SpeakerIcons.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The game stands where the other brain games do: 1.8 m ahead at eye height, 2.5 mm a unit.
constexpr glm::vec3 kTenByTenPosition{0.0f, 1.45f, 1.8f};
const kit::Builder kTenByTenKit({0.0025f, 1.8f});
constexpr glm::vec2 kTenByTenCanvas{900, 520};
constexpr glm::vec2 kMenuButton{200, 70};

// These names are used both for registering the templates and for the controller's prefab fields,
// so the two cannot drift apart.
constexpr const char* kBrickTemplate = "TenByTenBrick";
constexpr const char* kEmptyTemplate = "TenByTenEmpty";
// Ten cells of 40 units; a tray slot is four cells wide, so that a held figure is as large as the
// board's bricks, and waits in the tray at a little over half that size.
constexpr float kTenByTenCell = 40;
// Shared by the board, its blocker and the "Game over" words, which keeps the three aligned.
constexpr glm::vec2 kBoardCentre{-170, -40};
// A slot of four cells is 160 units wide; at 0.55 it takes up 88, which leaves a gap between slots
// set 150 units apart.
constexpr float kSlotHomeScale = 0.55f;
constexpr int kTraySlots = 3;

// A cell-sized brick whose face leaves a thin joint around it.
Entity* BuildCellTemplate(const char* name, bool empty) {
    Entity* cell = kTenByTenKit.Element(name, nullptr, glm::vec2(kTenByTenCell));
    // The face is 36 units in a cell of 40, so 2 units stay free on each side and neighbouring
    // faces are 4 units apart.
    auto* face =
        kTenByTenKit.Element("Face", cell, glm::vec2(kTenByTenCell - 4))->AddComponent<platform::ui::Image>();
    // An empty cell is a plain Brick coloured by the theme. A playing brick has no theme colour
    // here and gets an animator and a NumberedBrick instead. In both, sprite is the inner face, so
    // recolouring it leaves the joint alone.
    if (empty) {
        face->entity()->AddComponent<SetThemeColor>()->colorType = SetThemeColor::ColorType::Empty;
        cell->AddComponent<Brick>()->sprite = face;
        return cell;
    }
    cell->AddComponent<platform::Animator>();
    cell->AddComponent<NumberedBrick>()->sprite = face;
    return cell;
}

// C is deduced from the handler and from the member pointer, and both must agree: a pointer to a
// derived class with a base class's member would not compile.
template <typename C>
platform::ui::Button* MenuButton(const char* name, Entity* parent, const std::string& text,
                                 glm::vec2 position, C* handler, void (C::*member)()) {
    platform::ui::Button* button =
        kTenByTenKit.TextButton(name, parent, text, kMenuButton, position, kit::TextRole::Body);
    button->onClick.Add(handler, member);
    return button;
}

platform::ui::Text* Words(const char* name, Entity* parent, const std::string& text, glm::vec2 size,
                          glm::vec2 position, kit::TextRole role = kit::TextRole::Body,
                          kit::Tone tone = kit::Tone::Backdrop) {
    return kTenByTenKit.Label(name, parent, text, size, position, role, tone);
}

// Panels are all as large as the canvas and lie on top of one another, so shown decides which one
// the player meets first.
Entity* Panel(const char* name, Entity* canvas, bool shown) {
    Entity* panel = kTenByTenKit.Element(name, canvas, kTenByTenCanvas);
    panel->SetActive(shown);
    return panel;
}

// The Hub button goes straight to Delete, while the other two go through the menu.
void BuildTitle(TenTenUiManager* menu, Delete* ends, Entity* canvas) {
    Entity* panel = Panel("MainMenuPanel", canvas, true);
    menu->MainMenuPanel = panel;
    Words("Title", panel, "Ten by ten", {700, 80}, {0, 80}, kit::TextRole::Title);
    MenuButton("Play", panel, "Play", {-230, -100}, menu, &TenTenUiManager::PlayBtn);
    MenuButton("Instructions", panel, "How to play", {0, -100}, menu, &TenTenUiManager::InstructionBtnClick);
    MenuButton("Hub", panel, "Hub", {230, -100}, ends, &Delete::delete_);
}

void BuildInstructions(TenTenUiManager* menu, Entity* canvas) {
    Entity* panel = Panel("InstructionPanel", canvas, false);
    menu->InstructionPanel = panel;
    Words("HowToPlayTitle", panel, "How to play", {700, 60}, {0, 190}, kit::TextRole::Title);
    platform::ui::Text* text = Words("HowToPlay", panel,
                                     "Drag a figure from the tray onto the board. A full row or column "
                                     "is cleared. The game ends when no figure fits.",
                                     {760, 260}, {0, 20});
    text->SetWrapLines(true);
    text->SetAlignment(platform::ui::TextAnchor::UpperCenter);
    MenuButton("Back", panel, "Back", {0, -190}, menu, &TenTenUiManager::InstructionPanelBackBtn);
}

void BuildScores(Entity* game) {
    Words("ScoreLabel", game, "Score", {140, 60}, {-330, 210});
    // The counter is placed on the entity that already carries the Text, next to the component
    // that shows its number.
    Words("Score", game, "0", {130, 60}, {-205, 210}, kit::TextRole::Title, kit::Tone::Accent)
        ->entity()
        ->AddComponent<ScoreCounter>();
    Words("BestLabel", game, "Best", {120, 60}, {-80, 210});
    Words("Best", game, "0", {130, 60}, {40, 210}, kit::TextRole::Title, kit::Tone::Accent)
        ->entity()
        ->AddComponent<TopScoreCounter>();
}

GameController1010* BuildBoardAndTray(Entity* game) {
    // The side is 10 cells of 40, or 400 units. It has to change together with bricksCount below,
    // or the cells no longer match the field.
    Entity* board = kTenByTenKit.Element("Field", game, glm::vec2(10 * kTenByTenCell), kBoardCentre);
    board->AddComponent<platform::ui::Image>()->SetRaycastTarget(true);
    board->AddComponent<SetThemeColor>()->colorType = SetThemeColor::ColorType::Field;
    // This entity's name is the same string that the hub test expects as the current game id, so
    // renaming it can affect more than the tree.
    auto* controller = Entity::Create(kTenByTenTitle, game)->AddComponent<GameController1010>();
    controller->bricksCount = {10, 10};
    controller->fieldTransform = board->GetComponent<platform::ui::RectTransform>();
    controller->brickPrefab = kBrickTemplate;
    controller->emptyBrickPrefab = kEmptyTemplate;
    controller->fieldAnimator = board->AddComponent<platform::Animator>();
    controller->landingSfx = BuildCasualSound("Landing", game, 0.2f);
    controller->mergingSfx = BuildCasualSound("Merging", game, 0.4f);
    Entity* tray = kTenByTenKit.Element("Tray", game, {180, 460}, {140, -20});
    // The slots stand at 150, 0 and -150 from top to bottom, and are added in that order, so
    // figureControllers[0] is Slot1.
    for (int i = 0; i < kTraySlots; ++i) {
        const std::string name = "Slot" + std::to_string(i + 1);
        Entity* slot = kTenByTenKit.Element(name, tray, glm::vec2(4 * kTenByTenCell),
                                            {0, 150.0f - 150.0f * static_cast<float>(i)});
        slot->SetLocalScale(glm::vec3(kSlotHomeScale));
        // The whole slot takes the pointer, not only its bricks.
        slot->AddComponent<platform::ui::Image>()->SetColor(platform::Color::Clear());
        controller->figureControllers.emplace_back(slot->AddComponent<FigureController>());
    }
    return controller;
}

void BuildSoundSwitch(TenTenUiManager* menu, Entity* parent, glm::vec2 position) {
    platform::ui::Button* button =
        MenuButton("Music", parent, "Music", position, menu, &TenTenUiManager::SoundToggle);
    // The label makes room for the icon: with centred anchors it spans -35 to 85 in a button 200
    // wide, and the icon spans -90 to -34, to its left.
    auto* words = kit::Builder::LabelOf(*button)->GetRectTransform();
    words->SetSizeDelta({120, 60});
    words->SetAnchoredPosition({25, 0});
    for (const char* name : {"volUp", "mute"}) {
        auto* icon = kTenByTenKit.Element(name, button->entity(), {56, 56}, {-62, 0})
                         ->AddComponent<platform::ui::Image>();
        icon->SetRaycastTarget(false);
        icon->SetColor(kit::Style::ButtonText);
        // The name decides the sprite, the starting state and the menu field together. The switch
        // starts with volUp shown and mute hidden, so the two icons can share one place.
        const bool on = std::string(name) == "volUp";
        icon->SetSprite(on ? SpeakerWithSoundIcon() : SpeakerMutedIcon());
        icon->entity()->SetActive(on);
        (on ? menu->volUp : menu->mute) = icon->entity();
    }
}

// "1010": the game with its scores and buttons; it goes when the game is over.
void BuildGamePanel(TenTenUiManager* menu, Delete* ends, Entity* canvas, platform::ui::Text* finalScore) {
    Entity* panel = Panel("GamePanel", canvas, false);
    menu->GamePanel = panel;
    // The holder is the object named kGameObjectName. The score, board, restart and Hub buttons
    // lie under it, but the music switch hangs on the panel itself, so removing the holder alone
    // does not remove the switch.
    Entity* holder = kTenByTenKit.Element(TenTenUiManager::kGameObjectName, panel, kTenByTenCanvas);
    Entity* game = kTenByTenKit.Element("TenByTenGame", holder, kTenByTenCanvas);
    BuildScores(game);
    GameController1010* controller = BuildBoardAndTray(game);
    // The controller's score text is the label on the closing panel, not the running score above
    // the board.
    controller->scoreText = finalScore;
    BuildSoundSwitch(menu, panel, {340, 130});
    platform::ui::Button* restart =
        MenuButton("StartAgain", holder, "Start again", {340, 30}, menu, &TenTenUiManager::ReloadButton);
    MenuButton("Hub", holder, "Hub", {340, -70}, ends, &Delete::delete_);
    // Created after the game, the blocker comes later among the holder's children and so lies over
    // the board; its clear image can take the pointer without hiding the bricks.
    Entity* blocker =
        kTenByTenKit.Element("FieldBlocker", holder, glm::vec2(10 * kTenByTenCell), kBoardCentre);
    blocker->AddComponent<platform::ui::Image>()->SetColor(platform::Color::Clear());
    Entity* over =
        Words("GameOver", holder, "Game over", {400, 80}, kBoardCentre, kit::TextRole::Title)->entity();

    // The selector's fields are filled in after it is added, while the game panel is still
    // inactive.
    auto* selector = holder->AddComponent<GameSelector>();
    selector->tenbyten = game;
    selector->currentGame = controller;
    selector->restartButton = restart->entity();
    selector->fieldBlocker = blocker;
    selector->gameOver = over;
}

// What the player sees once the game is over: the final score, a new game or back to the hub.
platform::ui::Text* BuildGuestPanel(TenTenUiManager* menu, Delete* ends, Entity* canvas) {
    // Returns its score label because the controller, which is built later, has to be given it.
    Entity* panel = Panel("guestPanel", canvas, false);
    menu->guestPanel = panel;
    Words("GameOverTitle", panel, "Game over", {700, 80}, {0, 150}, kit::TextRole::Title);
    Words("FinalScoreLabel", panel, "Your score", {400, 60}, {0, 60});
    platform::ui::Text* score =
        Words("FinalScore", panel, "0", {300, 80}, {0, 0}, kit::TextRole::Title, kit::Tone::Accent);
    MenuButton("PlayAgain", panel, "Play again", {-120, -150}, menu, &TenTenUiManager::ReloadButton);
    MenuButton("Hub", panel, "Hub", {120, -150}, ends, &Delete::delete_);
    return score;
}

}  // namespace

Entity* BuildTenByTenGame() {
    Entity* root = Entity::Create(kTenByTenTitle);
    root->SetPosition(kTenByTenPosition);
    Entity* canvas = kTenByTenKit.WorldCanvas("Menu", root, kTenByTenCanvas, glm::vec3(0));
    // The backdrop takes the pointer, so that a held figure follows it between the tray and the board.
    kTenByTenKit.Panel("Backdrop", canvas, kTenByTenCanvas, {0, 0}, kit::Tone::Backdrop)
        ->SetRaycastTarget(true);
    // Both components come before the panels, since each button is bound to one of them as it is
    // built.
    auto* menu = root->AddComponent<TenTenUiManager>();
    auto* ends = root->AddComponent<Delete>();
    BuildTitle(menu, ends, canvas);
    BuildInstructions(menu, canvas);
    platform::ui::Text* finalScore = BuildGuestPanel(menu, ends, canvas);
    BuildGamePanel(menu, ends, canvas, finalScore);
    return root;
}

// Has to run before a game instantiates its cells, as the controller holds only the names. The
// flag picks the empty cell or the playing brick.
void RegisterTenByTenTemplates() {
    platform::TemplateRegistry::Register(kBrickTemplate,
                                         [] { return BuildCellTemplate(kBrickTemplate, false); });
    platform::TemplateRegistry::Register(kEmptyTemplate,
                                         [] { return BuildCellTemplate(kEmptyTemplate, true); });
}

}  // namespace tessel::scenes
