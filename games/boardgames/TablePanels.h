#pragma once

#include <cstdint>
#include <string>

#include "games/boardgames/TableCanvas.h"
#include "games/boardgames/ThumbsUpPicture.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The panels both board games' tables show on their canvas, for a UI controller with the fields and
// operations the two share (`WinLossPanel`, `WinLossHeaderText`, `DisplayUIPanel` with the panel's
// number, `ExitGame`, `OnDecideConcede`, ...).
namespace tessel::boardgames {

// The panel number of the start panel in both games.
inline constexpr int32_t kStartPanelNumber = 0;

// The result: header, line, picture and the row of buttons that `ButtonRow` (a WinLossController)
// shows to the seat that starts the next game.
template <typename ButtonRow, typename Ui>
void BuildResultPanel(Ui* ui, platform::Entity* canvas) {
    platform::Entity* result = HiddenPanel("WinLossPanel", canvas);
    ui->WinLossHeaderText =
        platform::Ref<platform::ui::Text>(Label("Header", result, "", {380, 60}, {0, 110, 0}, kTitleText));
    ui->WinLossDescriptorText =
        platform::Ref<platform::ui::Text>(Label("Descriptor", result, "", {380, 80}, {0, 40, 0}));
    ui->m_WinLossImage = platform::Ref<platform::ui::Image>(
        UiObject("Picture", result, {60, 60}, {0, -30, 0})->AddComponent<platform::ui::Image>());
    ui->m_WinLossImage->SetSprite(ThumbsUpSprite());
    platform::Entity* row = UiObject("ButtonPanel", result, {380, 60}, {0, -110, 0});
    PanelButton(
        "NewGame", row, "New game", {-95, 0, 0}, [ui] { ui->DisplayUIPanel(kStartPanelNumber); }, ui);
    PanelButton(
        "Exit", row, "Exit", {95, 0, 0}, [ui] { ui->ExitGame(); }, ui);
    result->AddComponent<ButtonRow>()->ButtonPanel = platform::Ref<platform::Entity>(row);
    ui->WinLossPanel = platform::Ref<platform::Entity>(result);
}

// The concede question and the rules, which lead back to the start panel.
template <typename Ui>
void BuildConcedeAndRulesPanels(Ui* ui, platform::Entity* canvas, const std::string& rulesText) {
    platform::Entity* concede = HiddenPanel("ConcedePanel", canvas);
    Label("Question", concede, "Do you want to concede?", {380, 60}, {0, 80, 0});
    PanelButton(
        "Yes", concede, "Yes", {-95, -40, 0}, [ui] { ui->OnDecideConcede(true); }, ui);
    PanelButton(
        "No", concede, "No", {95, -40, 0}, [ui] { ui->OnDecideConcede(false); }, ui);
    ui->ConcedePanel = platform::Ref<platform::Entity>(concede);
    platform::Entity* rules = HiddenPanel("RulesPanel", canvas);
    Label("Text", rules, rulesText, {380, 200}, {0, 30, 0});
    PanelButton(
        "Back", rules, "Back", {0, -110, 0}, [ui] { ui->DisplayUIPanel(kStartPanelNumber); }, ui);
    ui->RulesPanel = platform::Ref<platform::Entity>(rules);
}

}  // namespace tessel::boardgames
