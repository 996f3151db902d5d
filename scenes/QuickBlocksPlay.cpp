#include <array>
#include <memory>
#include <string>
#include <vector>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/results/ScoreSystemMembers.h"
#include "braingames/puzzles/QB_GamePlayManager.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

constexpr const char* kQuickBlocksTile = "QuickBlocks/Tile";
constexpr const char* kQuickBlocksBlock = "QuickBlocks/Block";
// The board lies like a table top in front of the panel's empty lower half, 10 cm to a tile, seen
// from above below the answers: the manager stands 18 cm below the panel's centre and 55 cm nearer
// the seat, the tiles a further 14 cm below it. Blocks are 7 cm wide, so neighbours stand apart.
constexpr glm::vec3 kQuickBlocksBoardCentre{0, -72, -220};
constexpr float kQuickBlocksTileMetres = 0.1f;

Entity* QuickBlocksCube(const char* name, Entity* parent, const platform::Color& colour) {
    Entity* cube = Entity::Create(name, parent);
    cube->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
    auto material = std::make_shared<platform::Material>("QuickBlocks");
    material->SetColor(colour);
    cube->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    return cube;
}

// A tile is a thin slab whose top is level with the bottom of a block standing on it.
Entity* BuildQuickBlocksTile() {
    Entity* tile = Entity::Create(kQuickBlocksTile);
    Entity* slab = QuickBlocksCube("Slab", tile, kit::Style::Track);
    slab->SetLocalScale({1, 0.1f, 1});
    slab->SetLocalPosition({0, -0.55f, 0});
    return tile;
}

// A block is half as tall as it is wide, standing on its tile, so the blocks behind it show over it.
Entity* BuildQuickBlocksBlock() {
    Entity* block = Entity::Create(kQuickBlocksBlock);
    Entity* body = QuickBlocksCube("Body", block, kit::Style::Accent);
    body->SetLocalScale({1, 0.5f, 1});
    body->SetLocalPosition({0, -0.39f, 0});
    return block;
}

QB_GamePlayManager::Map QuickBlocksLayout(int32_t columns, int32_t rows, int32_t seed) {
    QB_GamePlayManager::Map map;
    map.mapSize = {columns, rows};
    map.seed = seed;
    map.foregroundColour = kit::Style::Accent;
    map.backgroundColour = kit::Style::Button;
    return map;
}

// The frame's mode buttons do not reach this game: they also write the mode here, before the timer
// starts the game.
void BindQuickBlocksModes(QB_GamePlayManager& manager, const PlayArea& play) {
    auto* menu = play.root->GetComponent<UIManager>();
    if (!menu || !menu->GameModePanel) {
        return;
    }
    platform::Ref<QB_GamePlayManager> kept(&manager);
    const std::array<const char*, 3> modes = {"Beginner", "Intermediate", "Advanced"};
    for (size_t i = 0; i < modes.size(); ++i) {
        Entity* button = menu->GameModePanel->FindChild(modes[i]);
        auto* click = button ? button->GetComponent<platform::ui::Button>() : nullptr;
        if (click) {
            click->onClick.Add([kept, mode = static_cast<int32_t>(i) + 1] {
                if (kept) {
                    kept->gameMode = mode;
                }
            });
        }
    }
}

void AddQuickBlocksAnswers(QB_GamePlayManager& manager, const PlayArea& play) {
    platform::Ref<QB_GamePlayManager> kept(&manager);
    for (size_t k = 0; k < manager._gameButtons.size(); ++k) {
        const std::string name = "Answer" + std::to_string(k + 1);
        platform::ui::Button* button =
            play.kit.TextButton(name, play.area, "0", {150, 90},
                                {-240.0f + 160.0f * static_cast<float>(k), -20}, kit::TextRole::Title);
        platform::Ref<platform::ui::Text> label(
            button->entity()->GetComponentInChildren<platform::ui::Text>(true));
        button->onClick.Add([kept, label] {
            if (kept && label) {
                kept->TaskWithParameters(label.Get());
            }
        });
        button->entity()->SetActive(false);
        manager._gameButtons[k] = button;
    }
}

}  // namespace

void BuildPlay(QB_GamePlayManager& manager, const PlayArea& play) {
    Entity* board = manager.entity();
    board->SetName("QuickBlocksBoard");
    board->SetLocalPosition(kQuickBlocksBoardCentre);
    board->SetLocalScale(glm::vec3(1.0f / play.kit.GetReading().unitMetres));
    manager.tileSize = kQuickBlocksTileMetres;
    manager.outlinePercent = 0.3f;
    manager.tilePrefab = kQuickBlocksTile;
    manager.obstaclePrefab = kQuickBlocksBlock;
    manager.maps = QB_GamePlayManager::LayoutsWithRoom(
        {QuickBlocksLayout(6, 6, 11), QuickBlocksLayout(7, 6, 23), QuickBlocksLayout(7, 7, 0)});

    AddQuickBlocksAnswers(manager, play);
    play.kit.Label("Question", play.area, "How many blocks?", {380, 50}, {0, 60}, kit::TextRole::Body,
                   kit::Tone::Backdrop);
    manager._Score = ScoreFigure(play.area, "0");
    manager.correctImage =
        FeedbackPanel(play.area, "Right", "Right!", kit::Tone::Accent, {200, 64}, {300, 100});
    manager.incorrectImage =
        FeedbackPanel(play.area, "Wrong", "Not so", kit::Tone::Warning, {200, 64}, {300, 100});
    BindQuickBlocksModes(manager, play);
    platform::Ref<Entity> root(play.root);
    manager.onFirstGameOver = [root] {
        if (auto* scores = root ? root->GetComponent<QB_ScoreSystem>() : nullptr) {
            scores->ScoringSystem();
        }
    };
}

void RegisterQuickBlocksTemplates() {
    platform::TemplateRegistry::Register(kQuickBlocksTile, BuildQuickBlocksTile);
    platform::TemplateRegistry::Register(kQuickBlocksBlock, BuildQuickBlocksBlock);
}

}  // namespace tessel::scenes
