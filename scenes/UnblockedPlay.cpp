/*
 * Prepares the block-wall puzzle: its board, and templates for the blocks it spawns. No block is
 * placed here. RegisterUnblockedTemplates records one factory for each mode and colour, while
 * BuildPlay hands the manager only the template names, so those names are the link between the
 * two. The mode index 0, 1 or 2 must mean the same mode in the names, block sizes, name lists and
 * anchors. The board starts inactive and carries the anchors, the score and the feedback panels.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "braingames/puzzles/UB_GameObject.h"
#include "braingames/puzzles/UB_GamePlayManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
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

// The three colours of every mode's blocks.
const std::array<platform::Color, 3> kUnblockedColours = {kit::Style::Accent, kit::Style::Button,
                                                          kit::Style::Fill};
constexpr std::array<const char*, 3> kUnblockedModes = {"Beginner", "Intermediate", "Advanced"};
// A block in its wall's units: the layouts space blocks 160 to 170 units apart, 90 in the rows of the
// intermediate wall, whose rows of two sit between those of three.
constexpr glm::vec3 kUnblockedBlockSize{150, 80, 60};
constexpr glm::vec3 kUnblockedSquareBlockSize{150, 150, 60};

std::string UnblockedTemplate(size_t mode, size_t colour) {
    // Mode 1 with colour 2 gives "Unblocked/Intermediate2". The mode is not checked here, so it
    // must stay below 3.
    return std::string("Unblocked/") + kUnblockedModes[mode] + std::to_string(colour);
}

Entity* BuildUnblockedBlock(size_t mode, size_t colour) {
    Entity* block = Entity::Create(UnblockedTemplate(mode, colour));
    block->SetLocalScale(mode == 1 ? kUnblockedBlockSize : kUnblockedSquareBlockSize);
    block->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
    auto material = std::make_shared<platform::Material>("UnblockedBlock");
    material->SetColor(kUnblockedColours[colour]);
    block->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    // The collider's size is in the block's local space, so 1 grows with the scale set above to
    // the block's full size, such as 150 x 80 x 60.
    block->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    block->AddComponent<UB_GameObject>();
    return block;
}

std::vector<std::string> UnblockedTemplates(size_t mode) {
    std::vector<std::string> names;
    for (size_t colour = 0; colour < kUnblockedColours.size(); ++colour) {
        names.push_back(UnblockedTemplate(mode, colour));
    }
    return names;
}

// An anchor at the wall's bottom left; its scale fits the mode's largest wall between the countdown
// and the foot of the play area, centred.
Entity* UnblockedAnchor(Entity* board, const char* name, float scale, float wallWidth) {
    Entity* anchor = Entity::Create(name, board);
    // Half the scaled width goes to the left: the beginner wall gives 0.24 * 340 / 2 = 40.8 units.
    // wallWidth is therefore in the wall's own units, before scaling.
    anchor->SetLocalPosition({-scale * wallWidth / 2.0f, -195.0f, -30.0f});
    anchor->SetLocalScale(glm::vec3(scale));
    return anchor;
}

}  // namespace

void BuildPlay(UB_GamePlayManager& manager, const PlayArea& play) {
    Entity* board = Entity::Create("UnblockedBoard", play.area);
    board->SetActive(false);
    manager.game = board;
    manager.mainGame = board;
    manager.begPos = UnblockedAnchor(board, "begPos", 0.24f, 340);
    manager.intPos = UnblockedAnchor(board, "intPos", 0.36f, 320);
    manager.advPos = UnblockedAnchor(board, "advPos", 0.4f, 740);
    manager.blockType0 = UnblockedTemplates(0);
    manager.blockType1 = UnblockedTemplates(1);
    manager.blockType2 = UnblockedTemplates(2);
    manager._Score = ScoreFigure(board, "0");
    manager.rightImg = FeedbackPanel(board, "Right", "Right!", kit::Tone::Accent, {200, 64}, {300, 60});
    manager.wrongImg = FeedbackPanel(board, "Wrong", "Not so", kit::Tone::Warning, {200, 64}, {300, 60});
    play.root->AddComponent<platform::AudioSource>();
    // The manager's clip count bounds the loop but the names come from kUnblockedModes, so the
    // manager may hold no more clips than there are modes.
    for (size_t mode = 0; mode < manager.audioClips.size(); ++mode) {
        manager.audioClips[mode] = std::make_shared<platform::AudioClip>(
            std::string("UnblockedClick") + kUnblockedModes[mode], 0.2f);
    }
}

void RegisterUnblockedTemplates() {
    for (size_t mode = 0; mode < kUnblockedModes.size(); ++mode) {
        for (size_t colour = 0; colour < kUnblockedColours.size(); ++colour) {
            // Both indices are captured by value because the factory can run after these loops
            // have ended.
            platform::TemplateRegistry::Register(UnblockedTemplate(mode, colour), [mode, colour] {
                return BuildUnblockedBlock(mode, colour);
            });
        }
    }
}

}  // namespace tessel::scenes
