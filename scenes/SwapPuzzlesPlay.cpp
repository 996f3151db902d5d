/*
 * Builds a picture puzzle's board, tiles and pictures and hands them to its manager. The tile is
 * registered as a template, and BuildPlay passes on its name alone, so registration has to come
 * before a tile is created. The pictures are painted in code, one set for each of three levels.
 * The component that holds the select and swap sounds sits on the play root, and the manager gets
 * a pointer to it.
 */
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "braingames/puzzles/SwapPuzzle_GamePlayManager.h"
#include "braingames/puzzles/swappuzzle/ST_PuzzleTile.h"
#include "braingames/puzzles/swappuzzle/planeMove.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

constexpr const char* kSwapTileTemplate = "SwapPuzzles/Tile";
constexpr int32_t kSwapPictureSize = 96;
// The picture is 10.5 board units wide; the board's scale makes it 90 cm, in canvas units of 2.5 mm.
constexpr float kSwapBoardScale = 0.9f / (10.5f * 50.0f) / 0.0025f;
// The tile size's factor: a little under the spacing of the tiles, so a thin gap shows between them.
constexpr float kSwapTileSizeFactor = 0.56f;

// A flat 10 x 10 square in its x-z plane, drawn and hit from both sides.
std::shared_ptr<platform::Mesh> SwapTileMesh() {
    // Made on the first call and shared by the renderer and collider of all tiles, so a change to
    // this mesh would show on every one of them.
    static const auto mesh = [] {
        auto made = std::make_shared<platform::Mesh>();
        made->SetVertices({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
        // u runs against x: the corners at x = -5 have u = 1 and those at x = 5 have u = 0, while
        // v grows with z.
        made->SetUv({{1, 0}, {0, 0}, {0, 1}, {1, 1}});
        // The second pair of triangles repeats the first with the winding reversed, which gives
        // the square its other side.
        made->SetTriangles({0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2});
        made->RecalculateNormals();
        return made;
    }();
    return mesh;
}

Entity* BuildSwapTile() {
    Entity* tile = Entity::Create(kSwapTileTemplate);
    tile->SetTag(SwapPuzzle_GamePlayManager::kTilesTag);
    tile->AddComponent<platform::MeshFilter>()->SetSharedMesh(SwapTileMesh());
    tile->AddComponent<platform::MeshRenderer>();
    // The collider starts switched off, so a tile cannot be hit until something enables it.
    tile->AddComponent<platform::MeshCollider>(SwapTileMesh())->SetEnabled(false);
    tile->AddComponent<ST_PuzzleTile>();
    return tile;
}

// A picture whose every part looks different: a sky and a ground in two colours, a sun whose place
// changes from picture to picture, and a band across.
std::shared_ptr<platform::Texture> SwapPicture(int32_t level, int32_t index) {
    static const std::array<platform::Color, 6> colours = {kit::Style::Accent, kit::Style::Button,
                                                           kit::Style::Fill,   kit::Style::Warning,
                                                           kit::Style::Row,    kit::Style::Surface};
    // Wraps round the six colours; `k` must not be negative, as the cast would turn it into a huge
    // index.
    const auto pick = [&](int32_t k) { return colours[static_cast<size_t>(k) % colours.size()]; };
    // The offsets 0, 2, 3 and 4 stay different after the remainder by 6, so the four parts of a
    // picture take four different palette entries. Level 1, index 4 has seed 13: sky is entry 1,
    // ground 3, sun 4 and band 5.
    const int32_t seed = level * 9 + index;
    const platform::Color sky = pick(seed);
    const platform::Color ground = pick(seed + 2);
    const platform::Color sun = pick(seed + 3);
    const platform::Color band = pick(seed + 4);
    // The index is read as a column (remainder by 3) and a row (whole quotient), which gives nine
    // places for 0 to 8. Index 5 is column 2, row 1, so its sun stands at (0.75, 0.6).
    const float sunX = 0.25f + 0.5f * static_cast<float>(index % 3) / 2.0f;
    const float sunY = 0.7f - 0.2f * static_cast<float>(index / 3) / 2.0f;
    std::vector<platform::Color32> pixels(static_cast<size_t>(kSwapPictureSize * kSwapPictureSize));
    for (int32_t y = 0; y < kSwapPictureSize; ++y) {
        for (int32_t x = 0; x < kSwapPictureSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSwapPictureSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSwapPictureSize;
            // The horizon is a wave between 0.25 and 0.45 of the height, shifted by the index. The
            // band and then the sun are painted over it, so the order of these tests decides what
            // covers what, and the sun stays a whole disc.
            platform::Color colour =
                v < 0.35f + 0.1f * std::sin(u * 6.0f + static_cast<float>(index)) ? ground : sky;
            // The band follows the diagonal v = u - 0.1 x (index % 4), so it moves down a step
            // with the index and returns after four pictures.
            if (std::abs(u - v - 0.1f * static_cast<float>(index % 4)) < 0.06f) {
                colour = band;
            }
            if (std::hypot(u - sunX, v - sunY) < 0.16f) {
                colour = sun;
            }
            pixels[static_cast<size_t>(y * kSwapPictureSize + x)] = colour.ToColor32();
        }
    }
    auto texture = std::make_shared<platform::Texture>(kSwapPictureSize, kSwapPictureSize);
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// Paints new textures on each call; BuildPlay calls it three times, so all three sets exist before
// the game starts.
std::vector<std::shared_ptr<platform::Texture>> SwapPictures(int32_t level) {
    std::vector<std::shared_ptr<platform::Texture>> pictures;
    for (int32_t i = 0; i < SwapPuzzle_GamePlayManager::kPictures; ++i) {
        pictures.push_back(SwapPicture(level, i));
    }
    return pictures;
}

}  // namespace

void BuildPlay(SwapPuzzle_GamePlayManager& manager, const PlayArea& play) {
    Entity* board = Entity::Create("SwapPuzzleBoard", play.area);
    board->SetLocalPosition({0, -65, -20});
    board->SetLocalScale(glm::vec3(kSwapBoardScale));
    board->SetActive(false);
    manager.game = board;
    manager.SpawnPoint = Entity::Create("SpawnPoint", board);
    // An empty entity that draws nothing: its local scale carries the tile size factor to the
    // manager.
    Entity* tileSize = Entity::Create("TileSize", board);
    tileSize->SetLocalScale(glm::vec3(kSwapTileSizeFactor));
    manager.canvas = tileSize;
    manager.Tile = kSwapTileTemplate;
    // A beginner game starts on 2 x 2 boards and grows to 3 x 3, which its shuffle moves in full.
    manager.Height = manager.Width = 2;
    // Read from the play root as it stands now, so the root should have its final place and scale
    // before this runs.
    manager.PuzzlePosition = play.root->LocalPosition();
    manager.PuzzleScale = play.root->LocalScale();
    manager.begineertexture = SwapPictures(0);
    manager.intermediatetexture = SwapPictures(1);
    manager.Alltexture = SwapPictures(2);
    play.root->AddComponent<platform::AudioSource>();
    manager.lockaudio = std::make_shared<platform::AudioClip>("SwapPuzzleLock", 0.2f);

    auto* picker = play.root->AddComponent<planeMove>();
    picker->select = std::make_shared<platform::AudioClip>("SwapPuzzleSelect", 0.2f);
    picker->swap = std::make_shared<platform::AudioClip>("SwapPuzzleSwap", 0.3f);
    // The manager and the play root share this one component, so the sounds set above belong to
    // the same object the manager reaches.
    manager.pm = picker;

    manager._Score = ScoreFigure(play.area, "0");
    play.kit.Label("PictureCaption", play.area, "Picture", {150, 40}, {330, 125}, kit::TextRole::Body,
                   kit::Tone::Caption);
    manager.ttimes = play.kit.Label("Rounds", play.area, "0/ 5", {150, 50}, {330, 85}, kit::TextRole::Title,
                                    kit::Tone::Backdrop);
    // Both messages take the same place, so they would overlap if shown together.
    manager.rightImg = FeedbackPanel(play.area, "Right", "Whole!", kit::Tone::Accent, {200, 64}, {320, -40});
    manager.wrongImg = FeedbackPanel(play.area, "Wrong", "Not so", kit::Tone::Warning, {200, 64}, {320, -40});
}

void RegisterSwapPuzzlesTemplates() {
    platform::TemplateRegistry::Register(kSwapTileTemplate, BuildSwapTile);
}

}  // namespace tessel::scenes
