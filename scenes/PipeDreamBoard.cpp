/*
 * Builds a pipe puzzle: templates for the pieces, the start and the end, and a board with three
 * grids for a PD_GamePlayManager. RegisterPipeDreamTemplates files the builders under names, and
 * BuildPlay hands the same names to the manager, so no piece is made while the board is built. A
 * piece type is its index in kPipeTypes, and that number links the template names, the manager's
 * pipes list and the patterns. Cells are numbered row by row from the top left, which the ways in
 * Pattern and the anchors in BuildPlay both rely on.
 */
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/Builder.h"
#include "braingames/puzzles/PD_Check.h"
#include "braingames/puzzles/PD_GamePlayManager.h"
#include "braingames/puzzles/piece.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;
using Sides = std::array<int32_t, 4>;

// The piece types: a straight, a corner, a tee and a cross.
constexpr std::array<Sides, 4> kPipeTypes = {Sides{0, 1, 0, 1}, Sides{1, 1, 0, 0}, Sides{1, 1, 0, 1},
                                             Sides{1, 1, 1, 1}};
// Indexes into kPipeTypes, whose four values stand for up, right, down and left, with 1 for open.
// As stored, the straight runs from left to right and the corner joins up and right.
constexpr int32_t kStraight = 0;
constexpr int32_t kCorner = 1;
constexpr float kPieceSize = 90;
constexpr float kPipeWidth = 26;
constexpr glm::vec2 kGridCentre{0, -40};

std::string PipeName(size_t type) {
    return "PD_Pipe" + std::to_string(type);
}

// The image takes no raycasts, so it does not catch pointer hits meant for the piece's collider.
// It is returned so that a caller can recolour it, as BuildStart does.
platform::ui::Image* Bar(Entity* parent, const char* name, glm::vec2 size, glm::vec2 at) {
    auto* image = BrainGameKit().Element(name, parent, size, at)->AddComponent<platform::ui::Image>();
    image->SetColor(kit::Style::Accent);
    image->SetRaycastTarget(false);
    return image;
}

// A piece: a hub with an arm to each open side, a collider the click turns it by.
Entity* BuildPipe(size_t type) {
    Entity* made = BrainGameKit().Element(PipeName(type), nullptr, {kPieceSize, kPieceSize}, {0, 0});
    made->AddComponent<piece>()->values = kPipeTypes[type];
    Bar(made, "Hub", {kPipeWidth, kPipeWidth}, {0, 0});
    // An arm is 45 long and centred 22.5 from the hub, so it runs from the middle of the piece to
    // its edge, 45 out, where a neighbour's arm can meet it.
    const float reach = kPieceSize / 4;
    const std::array<glm::vec2, 4> towards = {glm::vec2{0, 1}, glm::vec2{1, 0}, glm::vec2{0, -1},
                                              glm::vec2{-1, 0}};
    for (size_t side = 0; side < 4; ++side) {
        if (kPipeTypes[type][side] != 1) {
            continue;
        }
        // Sides 0 and 2 point up and down, so their arms are 26 wide and 45 tall; sides 1 and 3
        // swap the two.
        const glm::vec2 size =
            side % 2 == 0 ? glm::vec2{kPipeWidth, kPieceSize / 2} : glm::vec2{kPieceSize / 2, kPipeWidth};
        Bar(made, "Arm", size, towards[side] * reach);
    }
    made->AddComponent<platform::BoxCollider>(glm::vec3(kPieceSize, kPieceSize, 10));
    made->AddComponent<PD_Check>();
    return made;
}

// An end: a round basin open to its left, where the last pipe meets it.
Entity* BuildEnd() {
    Entity* made = BrainGameKit().Element("PD_End", nullptr, {kPieceSize, kPieceSize}, {0, 0});
    made->AddComponent<piece>()->values = {0, 0, 0, 1};
    // The inlet covers -45 to 0 across and the basin -11.25 to 33.75, so they overlap and look
    // like one shape.
    Bar(made, "Inlet", {kPieceSize / 2, kPipeWidth}, {-kPieceSize / 4, 0});
    Bar(made, "Basin", {kPieceSize / 2, kPieceSize / 2}, {kPieceSize / 8, 0});
    return made;
}

// Mirrors the end, with its outlet reaching the right edge, but carries no piece component and so
// no side values.
Entity* BuildStart() {
    Entity* made = BrainGameKit().Element("PD_Start", nullptr, {kPieceSize, kPieceSize}, {0, 0});
    Bar(made, "Source", {kPieceSize / 2, kPieceSize / 2}, {-kPieceSize / 8, 0})->SetColor(kit::Style::Button);
    Bar(made, "Outlet", {kPieceSize / 2, kPipeWidth}, {kPieceSize / 4, 0})->SetColor(kit::Style::Button);
    return made;
}

// A small, fixed number sequence: the patterns are the same in every game.
struct PatternDraw {
    uint32_t state;
    // Returns 0 to below - 1; below must be positive. The state wraps at 32 bits, and the upper
    // half is used because the low bits of such a sequence repeat quickly. From state 17 the next
    // state is 1042201148, its upper half is 15902, and with below = 4 the result is 2.
    int32_t Next(int32_t below) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>((state >> 16) % static_cast<uint32_t>(below));
    }
};

// A pattern of random pieces with a way through: straights and corners along one of two paths from a
// start to the first end, whatever lies elsewhere.
ObjectList Pattern(int32_t index, int32_t side) {
    // The index alone sets the seed, so a pattern does not depend on which others were built
    // before it.
    PatternDraw draw{static_cast<uint32_t>(index * 7919 + 17)};
    ObjectList pattern;
    // The cells are drawn before the way is chosen; changing the number or order of draws changes
    // the patterns.
    for (int32_t cell = 0; cell < side * side; ++cell) {
        pattern.r.push_back(draw.Next(4));
    }
    struct Step {
        int32_t cell;
        int32_t type;
    };
    using Path = std::vector<Step>;
    // Expects side to be 3 or 4, as a value other than 3 takes the 4 by 4 ways, which write up to
    // cell 15. The steps give types but no turns. The first 3 by 3 way enters cell 3 from the
    // left, crosses 4, bends up at 5 and leaves cell 2 to the right, so the corner in cell 5 has
    // to be turned from its stored up and right to left and up.
    const std::array<Path, 2> ways =
        side == 3 ? std::array<Path, 2>{Path{{3, kStraight}, {4, kStraight}, {5, kCorner}, {2, kCorner}},
                                        Path{{3, kCorner}, {0, kCorner}, {1, kStraight}, {2, kStraight}}}
                  : std::array<Path, 2>{Path{{4, kStraight},
                                             {5, kStraight},
                                             {6, kStraight},
                                             {7, kCorner},
                                             {11, kStraight},
                                             {15, kCorner}},
                                        Path{{0, kStraight},
                                             {1, kCorner},
                                             {5, kStraight},
                                             {9, kCorner},
                                             {10, kStraight},
                                             {11, kStraight},
                                             {15, kStraight}}};
    for (const Step& step : ways[static_cast<size_t>(draw.Next(2))]) {
        pattern.r[static_cast<size_t>(step.cell)] = step.type;
    }
    return pattern;
}

// Makes a visible panel under frame and an empty anchor under holder at the same place for each
// cell, so the two sets can be shown separately. The anchors come back in cell order.
std::vector<platform::Ref<Entity>> Cells(Entity* holder, Entity* frame, int32_t side, float cell) {
    std::vector<platform::Ref<Entity>> anchors;
    // Centres the grid on kGridCentre. With side 3 and cell 100, first is -100, so cell 5, in
    // column 2 and row 1, lands at (100, -40).
    const float first = -cell * static_cast<float>(side - 1) / 2;
    for (int32_t k = 0; k < side * side; ++k) {
        const glm::vec2 at = kGridCentre + glm::vec2{first + cell * static_cast<float>(k % side),
                                                     -first - cell * static_cast<float>(k / side)};
        BrainGameKit().Panel("Frame" + std::to_string(k), frame, {cell - 6, cell - 6}, at, kit::Tone::Row);
        anchors.emplace_back(BrainGameKit().Element("Cell" + std::to_string(k), holder, {0, 0}, at));
    }
    return anchors;
}

// Where a marker stands: beside the cell of a layout's grid, to its left or right.
Entity* Beside(Entity* board, const char* name, const std::vector<platform::Ref<Entity>>& cells, int32_t cell,
               float cellSize, float direction) {
    // The cell's position is relative to its holder, and can be used under the board because
    // BuildLayout puts the holder at the board's origin. Cell 3 of a 3 by 3 grid is at (-100,
    // -40), so its left marker stands at (-200, -40).
    const glm::vec3 at = cells[static_cast<size_t>(cell)]->LocalPosition();
    Entity* anchor = BrainGameKit().Element(name, board, {0, 0}, {at.x + direction * cellSize, at.y});
    anchor->SetActive(false);
    return anchor;
}

std::shared_ptr<platform::Material> PipeColour(const platform::Color& colour) {
    auto material = std::make_shared<platform::Material>("UI/Default");
    material->SetColor(colour);
    return material;
}

struct Layout {
    Entity* holder;
    Entity* frame;
    std::vector<platform::Ref<Entity>> cells;
};

// Leaves both the frame and the holder switched off, so a layout stays hidden until it is
// activated.
Layout BuildLayout(Entity* board, const char* name, int32_t side, float cellSize) {
    Entity* frame = BrainGameKit().Element(std::string("Frame") + name, board, {0, 0}, {0, 0});
    Entity* holder = BrainGameKit().Element(std::string("Cells") + name, board, {0, 0}, {0, 0});
    Layout layout{holder, frame, Cells(holder, frame, side, cellSize)};
    frame->SetActive(false);
    holder->SetActive(false);
    return layout;
}

}  // namespace

void RegisterPipeDreamTemplates() {
    for (size_t type = 0; type < kPipeTypes.size(); ++type) {
        // The type is captured by value because the builder runs after this loop has ended.
        platform::TemplateRegistry::Register(PipeName(type), [type] { return BuildPipe(type); });
    }
    platform::TemplateRegistry::Register("PD_End", [] { return BuildEnd(); });
    platform::TemplateRegistry::Register("PD_Start", [] { return BuildStart(); });
}

// Fills in the manager's references and leaves the board inactive. The template names given here
// must match those in RegisterPipeDreamTemplates.
void BuildPlay(PD_GamePlayManager& manager, const PlayArea& play) {
    PD_GamePlayManager* pd = &manager;
    Entity* board = BrainGameKit().Element("Board", play.area, {800, 500}, {0, 0});
    board->SetActive(false);
    pd->game = board;
    pd->main = BrainGameKit().Element("Main", board, {0, 0}, {0, 0});
    pd->can = BrainGameKit().Element("Can", board, {0, 0}, {0, 0});

    constexpr float kNineCell = 100;
    constexpr float kSixteenCell = 80;
    const Layout a = BuildLayout(board, "A", 3, kNineCell);
    const Layout b = BuildLayout(board, "B", 3, kNineCell);
    const Layout c = BuildLayout(board, "C", 4, kSixteenCell);
    pd->spawnPos9A = a.cells;
    pd->spawnPos9B = b.cells;
    pd->spawnPos16 = c.cells;
    pd->spawnPos9aHolder = a.holder;
    pd->spawnPos9bHolder = b.holder;
    pd->spawnPosHolder16 = c.holder;
    pd->set9a = a.frame;
    pd->set9b = b.frame;
    pd->set16 = c.frame;
    // Both 3 by 3 ways enter at cell 3 and leave at cell 2, so the A and B markers must stay
    // beside those cells if either side changes.
    pd->startPosBgn = Beside(board, "StartA", a.cells, 3, kNineCell, -1);
    pd->endPosBgn = Beside(board, "EndA", a.cells, 2, kNineCell, 1);
    pd->startPosInt = Beside(board, "StartB", b.cells, 3, kNineCell, -1);
    pd->endPosInt1 = Beside(board, "EndB1", b.cells, 2, kNineCell, 1);
    pd->endPosInt2 = Beside(board, "EndB2", b.cells, 8, kNineCell, 1);
    pd->startPosAdv1 = Beside(board, "StartC1", c.cells, 0, kSixteenCell, -1);
    pd->startPosAdv2 = Beside(board, "StartC2", c.cells, 4, kSixteenCell, -1);
    pd->endPosAdv1 = Beside(board, "EndC1", c.cells, 15, kSixteenCell, 1);
    pd->endPosAdv2 = Beside(board, "EndC2", c.cells, 11, kSixteenCell, 1);

    // Pushed in type order, so that entry n names the piece a pattern stores as n.
    for (size_t type = 0; type < kPipeTypes.size(); ++type) {
        pd->pipes.push_back(PipeName(type));
    }
    pd->start = "PD_Start";
    pd->end = "PD_End";
    // Patterns 0 to 24 have 9 cells and 25 to 44 have 16.
    for (int32_t index = 0; index < 45; ++index) {
        pd->objectPattern.push_back(Pattern(index, index < 25 ? 3 : 4));
    }
    pd->AllObjs = BrainGameKit().Element("Pieces", board, {0, 0}, {0, 0});
    pd->blue = PipeColour(kit::Style::Accent);
    pd->yellow = PipeColour(kit::Style::Button);
    pd->green = PipeColour(kit::Style::Fill);

    pd->_Score = ScoreFigure(board, "0");
    pd->rightImg = FeedbackPanel(board, "Right", "Right!", kit::Tone::Accent, {160, 64}, {305, 95});
    pd->wrongImg = FeedbackPanel(board, "Wrong", "Not yet", kit::Tone::Warning, {160, 64}, {305, 95});
}

}  // namespace tessel::scenes
