#include "games/chess/room/ChessRoomTemplate.h"

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "games/boardgames/AudioController.h"
#include "games/boardgames/ConfettiInstantiator.h"
#include "games/boardgames/ConfettiTemplates.h"
#include "games/chess/room/ChessNetworkController.h"
#include "games/chess/room/ChessUiViewController.h"
#include "games/chess/room/ChessWinLossController.h"
#include "games/chess/table/ChessTableTemplate.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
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

// Canvas units are millimetres on the table.
constexpr float kCanvasScale = 0.001f;

Entity* uiObject(const std::string& name, Entity* parent, glm::vec2 size, glm::vec3 position = glm::vec3(0)) {
    Entity* object = Entity::Create(name, parent);
    object->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(size);
    object->SetLocalPosition(position);
    return object;
}

platform::ui::Text* label(const std::string& name, Entity* parent, const std::string& text, glm::vec2 size,
                          glm::vec3 position = glm::vec3(0)) {
    auto* component = uiObject(name, parent, size, position)->AddComponent<platform::ui::Text>();
    component->SetText(text);
    return component;
}

platform::ui::Button* button(const std::string& name, Entity* parent, const std::string& text,
                             glm::vec3 position, std::function<void()> onClick,
                             const platform::Object* owner) {
    Entity* object = uiObject(name, parent, {180, 50}, position);
    object->AddComponent<platform::ui::Image>();
    auto* control = object->AddComponent<platform::ui::Button>();
    control->onClick.Add(std::move(onClick), owner);
    label("Label", object, text, {180, 50});
    return control;
}

Entity* panel(const std::string& name, Entity* canvas) {
    Entity* object = uiObject(name, canvas, {400, 300});
    object->AddComponent<platform::ui::Image>();
    object->SetActive(false);
    return object;
}

Entity* worldCanvas(const std::string& name, Entity* parent, glm::vec2 size, glm::vec3 position) {
    Entity* object = uiObject(name, parent, size, position);
    object->SetLocalScale(glm::vec3(kCanvasScale));
    object->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
    return object;
}

void buildStartPanel(ChessUiViewController* ui, ChessNetworkController* network, Entity* canvas) {
    Entity* start = panel("StartGamePanel", canvas);
    label("Title", start, "Play chess", {380, 60}, {0, 110, 0});
    Entity* controls = uiObject("Controls", start, {380, 180});
    network->multiplayerButton = platform::Ref<platform::ui::Button>(button(
        "PlayTogether", controls, "Play together", {0, 40, 0}, [ui] { ui->StartNewGame(true); }, ui));
    button(
        "PlayComputer", controls, "Play the computer", {0, -20, 0}, [ui] { ui->StartNewGame(false); }, ui);
    button(
        "Rules", controls, "Rules", {0, -80, 0}, [ui] { ui->DisplayUIPanel(Panel::Rules); }, ui);
    network->multiplayerPrompt = platform::Ref<Entity>(
        label("MultiplayerPrompt", start, "Invite someone to play together", {380, 40}, {0, -130, 0})
            ->entity());
    ui->StartGamePanel = platform::Ref<Entity>(start);
    ui->restartButtons.emplace_back(controls);
}

void buildResultPanel(ChessUiViewController* ui, Entity* canvas) {
    Entity* result = panel("WinLossPanel", canvas);
    ui->WinLossHeaderText =
        platform::Ref<platform::ui::Text>(label("Header", result, "", {380, 60}, {0, 110, 0}));
    ui->WinLossDescriptorText =
        platform::Ref<platform::ui::Text>(label("Descriptor", result, "", {380, 80}, {0, 40, 0}));
    ui->m_WinLossImage = platform::Ref<platform::ui::Image>(
        uiObject("Picture", result, {60, 60}, {0, -30, 0})->AddComponent<platform::ui::Image>());
    Entity* row = uiObject("ButtonPanel", result, {380, 60}, {0, -110, 0});
    button(
        "NewGame", row, "New game", {-95, 0, 0}, [ui] { ui->DisplayUIPanel(Panel::Start); }, ui);
    button(
        "Exit", row, "Exit", {95, 0, 0}, [ui] { ui->ExitGame(); }, ui);
    result->AddComponent<ChessWinLossController>()->ButtonPanel = platform::Ref<Entity>(row);
    ui->WinLossPanel = platform::Ref<Entity>(result);
}

void buildConcedeAndRules(ChessUiViewController* ui, Entity* canvas) {
    Entity* concede = panel("ConcedePanel", canvas);
    label("Question", concede, "Do you want to concede?", {380, 60}, {0, 80, 0});
    button(
        "Yes", concede, "Yes", {-95, -40, 0}, [ui] { ui->OnDecideConcede(true); }, ui);
    button(
        "No", concede, "No", {95, -40, 0}, [ui] { ui->OnDecideConcede(false); }, ui);
    ui->ConcedePanel = platform::Ref<Entity>(concede);
    Entity* rules = panel("RulesPanel", canvas);
    label("Text", rules,
          "Move a piece by pointing at it and then at its square. White moves first; checkmate the other "
          "king to win.",
          {380, 200}, {0, 30, 0});
    button(
        "Back", rules, "Back", {0, -110, 0}, [ui] { ui->DisplayUIPanel(Panel::Start); }, ui);
    ui->RulesPanel = platform::Ref<Entity>(rules);
}

// A prompt beside one side of the board: a background and a row that sizes itself to the text.
platform::ui::Canvas* buildPrompt(const std::string& name, Entity* table, glm::vec3 position,
                                  platform::Ref<platform::ui::Text>& text) {
    Entity* canvas = worldCanvas(name, table, {400, 60}, position);
    canvas->AddComponent<platform::ui::Image>();
    Entity* row = uiObject("Row", canvas, {400, 60});
    row->AddComponent<platform::ui::HorizontalLayoutGroup>();
    text = platform::Ref<platform::ui::Text>(label("Message", row, "", {380, 50}));
    return canvas->GetComponent<platform::ui::Canvas>();
}

Entity* buildRoomTable() {
    Entity* root = ChessTableTemplate::BuildTable();
    root->SetName(ChessRoomTemplate::kTemplate);
    root->AddComponent<platform::relay::NetworkView>();
    root->AddComponent<platform::AudioSource>();
    auto* audio = root->AddComponent<AudioController>();
    audio->SFXAudioSource = platform::Ref<platform::AudioSource>(root->GetComponent<platform::AudioSource>());
    auto* network = root->AddComponent<ChessNetworkController>();
    auto* ui = root->AddComponent<ChessUiViewController>();

    Entity* confetti = Entity::Create("Confetti", root);
    confetti->SetLocalPosition({0, 0.5f, 0});
    confetti->AddComponent<platform::BoxCollider>(glm::vec3(0.8f, 0.6f, 0.8f))->SetEnabled(false);
    ui->confettiInstantiator =
        platform::Ref<ConfettiInstantiator>(confetti->AddComponent<ConfettiInstantiator>());

    // The panels stand over the far side of the table, facing the White seat.
    Entity* canvas = worldCanvas("UICanvas", root, {400, 300}, {0, 0.35f, 0.3f});
    ui->UICanvas = platform::Ref<platform::ui::Canvas>(canvas->GetComponent<platform::ui::Canvas>());
    buildStartPanel(ui, network, canvas);
    buildResultPanel(ui, canvas);
    buildConcedeAndRules(ui, canvas);
    ui->WhiteMoveHelpCanvas = platform::Ref<platform::ui::Canvas>(
        buildPrompt("WhiteMoveHelpCanvas", root, {0, 0.12f, -0.32f}, ui->m_WhiteMoveText));
    ui->BlackMoveHelpCanvas = platform::Ref<platform::ui::Canvas>(
        buildPrompt("BlackMoveHelpCanvas", root, {0, 0.12f, 0.32f}, ui->m_BlackMoveText));
    Entity* whiteConcede = worldCanvas("WhiteConcede", root, {180, 50}, {0.3f, 0.05f, -0.3f});
    ui->WhiteConcedeButton = platform::Ref<platform::ui::Button>(button(
        "WhiteConcedeButton", whiteConcede, "Concede", glm::vec3(0), [ui] { ui->OnConcedeSelect(); }, ui));
    Entity* blackConcede = worldCanvas("BlackConcede", root, {180, 50}, {-0.3f, 0.05f, 0.3f});
    ui->BlackConcedeButton = platform::Ref<platform::ui::Button>(button(
        "BlackConcedeButton", blackConcede, "Concede", glm::vec3(0), [ui] { ui->OnConcedeSelect(); }, ui));
    return root;
}

}  // namespace

void ChessRoomTemplate::Register() {
    ChessTableTemplate::Register();
    if (!platform::TemplateRegistry::Has(ConfettiInstantiator::ConfettiResource)) {
        ConfettiTemplates::Register();
    }
    if (!platform::TemplateRegistry::Has(kTemplate)) {
        platform::TemplateRegistry::Register(kTemplate, buildRoomTable);
    }
}

}  // namespace tessel
