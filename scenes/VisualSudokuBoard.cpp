/*
 * Lays out the picture sudoku and registers its symbols as templates. The manager receives the
 * symbols by name, and the cells and answer slots as entities whose order in their lists carries
 * meaning. A press on a cell goes straight to the manager's ChoosePos with that cell's index.
 * Grids of 2, 3 and 4 cells a side share one centre, so their cells start inactive, as does the
 * whole board. Hidden number labels on symbols and cells hold the game's data beside the pictures.
 */
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

#include <array>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "app/ui/Builder.h"
#include "braingames/puzzles/SUDO_GamePlayManager.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// Six colours times three shapes. A larger count would repeat pictures: index 18 would be a plain
// rectangle in the first colour, just like symbol 6.
constexpr int32_t kSudokuSymbols = 18;
// A symbol is drawn this small and shown at the answer size of its manager, 60 canvas units across.
constexpr float kSymbolSize = 60.0f / SUDO_GamePlayManager::kAnswerScale;
constexpr float kCellSpacing = 66;
constexpr float kMarkerSize = 62;
constexpr float kGridCentreY = -3;
// The symbols' parent sits so that the answer slots lie at -450 in it and the raised symbol 40 higher.
constexpr glm::vec2 kSymbolsOrigin{0, 235};
// Taken from the symbols' parent at 235, this gives the -450 named above: -215 - 235. Moving
// either value alone breaks that match.
constexpr float kAnswerSlotsY = -215;

std::string SudokuSymbolName(int32_t index) {
    return "SUDO_Symbol" + std::to_string(index);
}

// Six colours in three shapes: any four neighbouring symbols differ in colour.
Entity* BuildSymbol(int32_t index) {
    static const std::array<platform::Color, 6> kColours = {kit::Style::Button,  kit::Style::Accent,
                                                            kit::Style::Fill,    kit::Style::Warning,
                                                            kit::Style::Surface, kit::Style::Disabled};
    Entity* symbol =
        BrainGameKit().Element(SudokuSymbolName(index), nullptr, {kSymbolSize, kSymbolSize}, {0, 0});
    // The remainder picks the colour and the quotient the shape: symbol 13 has 13 % 6 = 1, Accent,
    // and 13 / 6 = 2, the turned square.
    const platform::Color colour = kColours[static_cast<size_t>(index % 6)];
    const int32_t kind = index / 6;
    Entity* picture = BrainGameKit().Element("Picture", symbol, {kSymbolSize, kSymbolSize}, {0, 0});
    platform::ui::Shape* shape = nullptr;
    if (kind == 0) {
        shape = picture->AddComponent<platform::ui::EllipseShape>();
    } else {
        shape = picture->AddComponent<platform::ui::RectangleShape>();
        if (kind == 2) {
            // A square turned by 45 degrees is about 1.41 times as wide, so 0.75 brings it to
            // about 1.06 of the plain square's width. Only the picture is scaled and turned; the
            // symbol's own transform stays free for the game.
            picture->SetLocalScale(glm::vec3(0.75f));
            picture->SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
        }
    }
    shape->SetFillColor(colour);
    shape->SetRaycastTarget(false);
    // The number names the symbol for the game; it is not shown.
    platform::ui::Text* number =
        BrainGameKit().Label("Label", symbol, std::to_string(index + 1), {kSymbolSize, kSymbolSize}, {0, 0});
    number->SetEnabled(false);
    return symbol;
}

std::vector<platform::Ref<Entity>> Cells(Entity* board, SUDO_GamePlayManager* sudo, int32_t side) {
    Entity* grid = BrainGameKit().Element("Grid" + std::to_string(side), board, {0, 0}, {0, 0});
    std::vector<platform::Ref<Entity>> cells;
    // Cells run row by row from the top left, centred on kGridCentreY. With side 3, first is -66,
    // so cell 5 (column 2, row 1) lies at x = -66 + 132 = 66 and y = -3 + 66 - 66 = -3.
    const float first = -kCellSpacing * static_cast<float>(side - 1) / 2;
    for (int32_t k = 0; k < side * side; ++k) {
        const glm::vec2 at{first + kCellSpacing * static_cast<float>(k % side),
                           kGridCentreY - first - kCellSpacing * static_cast<float>(k / side)};
        platform::ui::Image* marker = BrainGameKit().Panel(
            "Cell" + std::to_string(k), grid, {kMarkerSize, kMarkerSize}, at, kit::Tone::Surface);
        marker->SetRaycastTarget(true);
        auto* button = marker->entity()->AddComponent<platform::ui::Button>();
        // k is also the cell's place in the returned list, so the index sent to ChoosePos and the
        // list order must stay in step.
        button->onClick.Add([sudo, k] { sudo->ChoosePos(k); }, sudo);
        platform::ui::Text* label =
            BrainGameKit().Label("Label", marker->entity(), "", {kMarkerSize, kMarkerSize}, {0, 0});
        label->SetEnabled(false);  // the number of the symbol the cell holds, for the game alone
        marker->entity()->SetActive(false);
        cells.emplace_back(marker->entity());
    }
    return cells;
}

std::vector<platform::Ref<Entity>> AnswerSlots(Entity* board, int32_t count) {
    std::vector<platform::Ref<Entity>> slots;
    // Slots stand 80 apart and are centred on 0: four start at -120 and end at 120, a single one
    // sits at 0.
    const float first = -40.0f * static_cast<float>(count - 1);
    for (int32_t i = 0; i < count; ++i) {
        slots.emplace_back(BrainGameKit().Element("Slot" + std::to_string(count) + "_" + std::to_string(i),
                                                  board, {0, 0},
                                                  {first + 80.0f * static_cast<float>(i), kAnswerSlotsY}));
    }
    return slots;
}

}  // namespace

void RegisterVisualSudokuTemplates() {
    for (int32_t i = 0; i < kSudokuSymbols; ++i) {
        platform::TemplateRegistry::Register(SudokuSymbolName(i), [i] { return BuildSymbol(i); });
    }
}

void BuildPlay(SUDO_GamePlayManager& manager, const PlayArea& play) {
    SUDO_GamePlayManager* sudo = &manager;
    Entity* board = BrainGameKit().Element("Board", play.area, {800, 500}, {0, 0});
    board->SetActive(false);
    sudo->game = board;
    Entity* main = BrainGameKit().Element("Main", board, {0, 0}, {0, 0});
    main->SetLocalScale({SUDO_GamePlayManager::kAnswerScale, 1, 1});
    sudo->main = main;
    for (int32_t i = 0; i < kSudokuSymbols; ++i) {
        // List position equals symbol index, one less than the number on the symbol's label. The
        // names are appended, so a second call on the same manager would list every symbol twice.
        sudo->gameObjs.push_back(SudokuSymbolName(i));
    }
    sudo->spawnPos4 = Cells(board, sudo, 2);
    sudo->spawnPos9 = Cells(board, sudo, 3);
    sudo->spawnPos16 = Cells(board, sudo, 4);
    sudo->allObjs = BrainGameKit().Element("Symbols", board, {0, 0}, kSymbolsOrigin);
    sudo->ansSpawn1 = AnswerSlots(board, 1);
    sudo->ansSpawn2 = AnswerSlots(board, 2);
    sudo->ansSpawn3 = AnswerSlots(board, 3);
    sudo->ansSpawn4 = AnswerSlots(board, 4);
    platform::ui::Text* hint =
        BrainGameKit().Label("Hint", board, "Touch the empty place where the raised picture belongs",
                             {220, 150}, {280, -60}, kit::TextRole::Body, kit::Tone::Backdrop);
    hint->SetWrapLines(true);
    sudo->_score = ScoreFigure(board, "0");
    sudo->rightImg = FeedbackPanel(board, "Right", "Right!", kit::Tone::Accent, {160, 64}, {305, 95});
    sudo->wrongImg = FeedbackPanel(board, "Wrong", "Not so", kit::Tone::Warning, {160, 64}, {305, 95});
}

}  // namespace tessel::scenes
