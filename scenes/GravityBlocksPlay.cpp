/*
 * Turns the level table into object templates and lays out the board they are played on.
 * RegisterGravityBlocksTemplates registers a builder for each level, and a builder makes a root
 * holding the target figure, the stack to be thinned out and a floor under both. BuildPlay gives
 * the manager only template names, grouped by mode, and a place to spawn them, so the names made
 * by GravityTemplate are what joins the two halves.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "braingames/puzzles/GB_GamePlayManager.h"
#include "braingames/puzzles/GB_LevelManager.h"
#include "braingames/puzzles/GB_ObjectAction.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// A level drawn as rows of its stack from the bottom up: C belongs to the figure, U must go, 1 and 2
// are the pair of which one must go (one above the other in a column), a dot is no block.
struct GravityLevel {
    // Becomes part of the template's name, so no two levels may share it, even across modes.
    const char* name;
    std::vector<const char*> rows;
};

// The outer index is the mode: 0 beginner, 1 intermediate, 2 advanced. The table lasts until the
// process ends, which the registered builders rely on, since they keep references into it.
const std::array<std::vector<GravityLevel>, 3>& GravityLevels() {
    static const std::array<std::vector<GravityLevel>, 3> levels = {{
        {{"Beginner0", {"CCC", "U1U", "C2."}},
         {"Beginner1", {"CUC", "C1U", "U2C"}},
         {"Beginner2", {"UCCU", "C1..", "U2.."}},
         {"Beginner3", {"CCC", "C1C", "U2U"}}},
        {{"Intermediate0", {"CUCC", "C1UC", "U2.C"}},
         {"Intermediate1", {"CCUC", "U1CC", "C2.U"}},
         {"Intermediate2", {"CUCUC", "C1C.C", ".2..U"}},
         {"Intermediate3", {"UCCC", "CU1C", "C.2U"}}},
        {{"Advanced0", {"CUCUC", "C1CCU", "U2UC.", "C..C."}},
         {"Advanced1", {"UCCUC", "CC1UC", "UC2CU", "..C.."}},
         {"Advanced2", {"CCUCC", "U1CUC", "C2UCU", "C...C"}},
         {"Advanced3", {"CUCCU", "CC1UC", "UU2CC", "C.U.C"}}},
    }};
    return levels;
}

constexpr float kGravityGap = 0.04f;  // between neighbouring blocks, so none starts touching another

std::string GravityTemplate(const GravityLevel& level) {
    return std::string("GravityBlocks/") + level.name;
}

Entity* GravityCube(const std::string& name, Entity* parent, glm::vec3 position, bool falls) {
    Entity* cube = Entity::Create(name, parent);
    cube->SetLocalPosition(position);
    // Cells are 1 apart and a cube is 0.96 wide. The collider is 1 in the cube's own space, so it
    // shrinks with the cube and the gap holds for physics too.
    cube->SetLocalScale(glm::vec3(1.0f - kGravityGap));
    cube->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
    // A material object for each cube, so recolouring one leaves its neighbours as they are.
    cube->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<platform::Material>("GravityBlock"));
    cube->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    if (falls) {
        cube->AddComponent<platform::Rigidbody>()->SetMass(1.0f);
    }
    return cube;
}

// U blocks take the default tag; dots never get here, as the caller skips them.
std::string GravityTag(char cell) {
    switch (cell) {
        case 'C':
            return "Correct";
        case '1':
            return "RemOne";
        case '2':
            return "RemTwo";
        default:
            return "Untagged";
    }
}

// The figure is the stack as it stands once the right blocks are gone: each column's figure blocks
// (and one of the pair) settled to the bottom.
void BuildGravityFigure(Entity* figure, const GravityLevel& level) {
    // The bottom row sets the width, so a level needs at least one row, and a wider row above
    // would lose its extra columns.
    const size_t columns = std::string(level.rows.front()).size();
    for (size_t column = 0; column < columns; ++column) {
        int32_t height = 0;
        bool pairKept = false;
        for (const char* row : level.rows) {
            const char cell = column < std::string(row).size() ? row[column] : '.';
            // The lower block of the pair is kept and the upper one dropped; pairKept must be
            // updated after this test, or neither would stay. In Beginner0 the middle column reads
            // C, 1, 2 from the bottom: C lands at height 0, 1 at height 1, and 2 is left out. The
            // first column, C, U, C, closes up to heights 0 and 1.
            const bool stays = cell == 'C' || ((cell == '1' || cell == '2') && !pairKept);
            pairKept = pairKept || cell == '1' || cell == '2';
            if (stays) {
                GravityCube("Piece", figure, {static_cast<float>(column), static_cast<float>(height), 0},
                            true);
                ++height;
            }
        }
    }
}

Entity* BuildGravityLevel(const GravityLevel& level) {
    Entity* root = Entity::Create(GravityTemplate(level));
    Entity* figure = Entity::Create("Figure", root);
    figure->SetLocalPosition({-6.5f, 0.5f, 0});
    BuildGravityFigure(figure, level);
    Entity* stack = Entity::Create(GB_LevelManager::kStackName, root);
    stack->SetLocalPosition({1.0f, 0.5f, -1.0f});
    int32_t index = 0;
    for (size_t y = 0; y < level.rows.size(); ++y) {
        const std::string row = level.rows[y];
        for (size_t x = 0; x < row.size(); ++x) {
            if (row[x] == '.') {
                continue;
            }
            const std::string tag = GravityTag(row[x]);
            // The pair's blocks are named after their tags, the others by number. The index counts
            // the pair as well, so numbers can skip: Beginner0 has Block0 to Block3, then Block5
            // and Block6.
            const std::string name =
                tag == "RemOne" || tag == "RemTwo" ? tag : "Block" + std::to_string(index);
            Entity* block = GravityCube(name, stack, {static_cast<float>(x), static_cast<float>(y), 0}, true);
            block->SetTag(tag);
            block->AddComponent<GB_ObjectAction>();
            ++index;
        }
    }
    // Added last, when the stack already has all its blocks as children.
    stack->AddComponent<GB_LevelManager>();
    // Both parts stand on a floor of their own, which does not move.
    Entity* floor = Entity::Create("Floor", root);
    // The floor's top is at -0.25 + 0.25 = 0, and the lowest cubes, centred at 0.5, begin at 0.02,
    // just clear of it. It spans -9.5 to 6.5 in x, enough for a five-wide figure from -6.5 and a
    // five-wide stack from 1.
    floor->SetLocalPosition({-1.5f, -0.25f, -0.5f});
    floor->AddComponent<platform::BoxCollider>(glm::vec3(16.0f, 0.5f, 3.0f));
    return root;
}

std::vector<std::string> GravityTemplates(size_t mode) {
    std::vector<std::string> names;
    for (const GravityLevel& level : GravityLevels()[mode]) {
        names.push_back(GravityTemplate(level));
    }
    return names;
}

}  // namespace

void BuildPlay(GB_GamePlayManager& manager, const PlayArea& play) {
    // Under the play area, in metres; a level's unit is a block of 9 cm.
    Entity* board = Entity::Create("GravityBlocksBoard", play.area);
    // Undoes the canvas scale of the play area, so that positions below the board are in metres.
    board->SetLocalScale(glm::vec3(1.0f / play.kit.GetReading().unitMetres));
    board->SetActive(false);
    manager.game = board;
    Entity* spawn = Entity::Create("SpawnPos", board);
    spawn->SetLocalPosition({0.1f, -0.5f, -0.1f});
    spawn->SetLocalScale(glm::vec3(0.09f));
    manager.spawnPos = spawn;
    manager.beginer = GravityTemplates(0);
    manager.intermediate = GravityTemplates(1);
    manager.advanced = GravityTemplates(2);
    manager.Mat = std::make_shared<platform::Material>("GravityBlock");
    manager._Score = ScoreFigure(play.area, "0");
    // The goal text and the two panels hang on the play area, not on the board, so they take
    // neither its metre scale nor its inactive state.
    play.kit.Label("Goal", play.area, "Make the right side match the left", {560, 50}, {0, 70},
                   kit::TextRole::Body, kit::Tone::Backdrop);
    manager.rightImg = FeedbackPanel(play.area, "Right", "Right!", kit::Tone::Accent, {200, 64}, {300, 20});
    manager.wrongImg = FeedbackPanel(play.area, "Wrong", "Not so", kit::Tone::Warning, {200, 64}, {300, 20});
}

void RegisterGravityBlocksTemplates() {
    for (const auto& mode : GravityLevels()) {
        for (const GravityLevel& level : mode) {
            // The captured reference points into the static table, not at a loop copy, so it still
            // holds when the template is built later.
            platform::TemplateRegistry::Register(GravityTemplate(level),
                                                 [&level] { return BuildGravityLevel(level); });
        }
    }
}

}  // namespace tessel::scenes
