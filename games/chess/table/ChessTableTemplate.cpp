#include "games/chess/table/ChessTableTemplate.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "games/chess/cgBoard.h"
#include "games/chess/table/ChessMultiplayerController.h"
#include "games/chess/table/cgChessBoardScript.h"
#include "games/chess/table/cgChessPieceScript.h"
#include "games/chess/table/cgSquareScript.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

using platform::Color;
using platform::Entity;
using Type = cgChessPieceScript::Type;

constexpr Color kLightTile{0.93f, 0.86f, 0.72f, 1};
constexpr Color kDarkTile{0.55f, 0.37f, 0.24f, 1};
constexpr Color kWhiteFigure{0.96f, 0.95f, 0.9f, 1};
constexpr Color kBlackFigure{0.12f, 0.11f, 0.1f, 1};

// A plain square sprite of one unit.
platform::SpritePtr unitSprite(const std::string& name) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = name;
    sprite->pixelSize = {100, 100};
    sprite->pixelsPerUnit = 100;
    return sprite;
}

// The figures are built from boxes and balls, each kind with its own outline as seen from a seat:
// a ball-headed pawn, a rook with battlements, a knight whose head juts out sideways in an L, a slim
// bishop with a tall head and a bead, a queen with a collar and a crown of three balls, and a king, the
// tallest, topped with a cross. Sizes are in tiles, `up` from the tile.
struct FigurePart {
    bool ball;
    glm::vec3 centre;  // x along the files, y along the ranks, up
    glm::vec3 size;
};

constexpr FigurePart kPlinth{false, {0, 0, 0.05f}, {0.5f, 0.5f, 0.1f}};

std::vector<FigurePart> figureParts(Type type) {
    switch (static_cast<int32_t>(type) < 0 ? static_cast<Type>(-static_cast<int32_t>(type)) : type) {
        case Type::WhitePawn:
            return {kPlinth,
                    {false, {0, 0, 0.22f}, {0.3f, 0.3f, 0.22f}},
                    {true, {0, 0, 0.42f}, {0.32f, 0.32f, 0.32f}}};
        case Type::WhiteRook:
            return {kPlinth,
                    {false, {0, 0, 0.32f}, {0.5f, 0.5f, 0.4f}},
                    {false, {-0.19f, -0.19f, 0.58f}, {0.12f, 0.12f, 0.12f}},
                    {false, {0.19f, -0.19f, 0.58f}, {0.12f, 0.12f, 0.12f}},
                    {false, {-0.19f, 0.19f, 0.58f}, {0.12f, 0.12f, 0.12f}},
                    {false, {0.19f, 0.19f, 0.58f}, {0.12f, 0.12f, 0.12f}}};
        case Type::WhiteKnight:
            return {kPlinth,
                    {false, {0.12f, 0, 0.4f}, {0.2f, 0.26f, 0.56f}},
                    {false, {-0.06f, 0, 0.7f}, {0.56f, 0.24f, 0.2f}},
                    {false, {0.16f, 0, 0.86f}, {0.1f, 0.1f, 0.12f}}};
        case Type::WhiteBishop:
            return {kPlinth,
                    {false, {0, 0, 0.32f}, {0.22f, 0.22f, 0.4f}},
                    {true, {0, 0, 0.64f}, {0.28f, 0.28f, 0.44f}},
                    {true, {0, 0, 0.92f}, {0.12f, 0.12f, 0.12f}}};
        case Type::WhiteQueen:
            return {kPlinth,
                    {false, {0, 0, 0.38f}, {0.26f, 0.26f, 0.52f}},
                    {false, {0, 0, 0.62f}, {0.46f, 0.46f, 0.06f}},
                    {true, {0, 0, 0.77f}, {0.46f, 0.46f, 0.3f}},
                    {true, {-0.22f, 0, 0.95f}, {0.12f, 0.12f, 0.12f}},
                    {true, {0, 0, 1.0f}, {0.12f, 0.12f, 0.12f}},
                    {true, {0.22f, 0, 0.95f}, {0.12f, 0.12f, 0.12f}}};
        default:
            return {kPlinth,
                    {false, {0, 0, 0.47f}, {0.46f, 0.46f, 0.7f}},
                    {false, {0, 0, 0.86f}, {0.32f, 0.32f, 0.08f}},
                    {false, {0, 0, 1.12f}, {0.1f, 0.1f, 0.44f}},
                    {false, {0, 0, 1.18f}, {0.38f, 0.1f, 0.1f}}};
    }
}

// How tall a figure stands, which also sizes its flat 2D form.
float figureHeight(const std::vector<FigurePart>& parts) {
    float top = 0;
    for (const FigurePart& part : parts) {
        top = std::max(top, part.centre.z + part.size.z / 2);
    }
    return top;
}

// The 3D model of a kind: an object named after the kind holding its parts. The board's "up" is its
// local -z, so figures stand towards -z from their tile.
struct FigureMeshes {
    std::shared_ptr<platform::Mesh> box = platform::Mesh::CreateCube();
    std::shared_ptr<platform::Mesh> ball = platform::Mesh::CreateSphere();
};

Entity* buildModel(const std::string& name, const std::vector<FigurePart>& parts, Entity* holder,
                   const FigureMeshes& meshes, const std::shared_ptr<platform::Material>& material) {
    Entity* model = Entity::Create(name, holder);
    for (const FigurePart& part : parts) {
        Entity* piece = Entity::Create(part.ball ? "Ball" : "Box", model);
        piece->SetLocalPosition({part.centre.x, part.centre.y, -part.centre.z});
        piece->SetLocalScale(part.size);
        piece->AddComponent<platform::MeshFilter>()->SetSharedMesh(part.ball ? meshes.ball : meshes.box);
        piece->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    }
    model->SetActive(false);
    return model;
}

constexpr Type kAllTypes[] = {Type::WhitePawn,   Type::WhiteRook,   Type::WhiteKnight, Type::WhiteBishop,
                              Type::WhiteQueen,  Type::WhiteKing,   Type::BlackPawn,   Type::BlackRook,
                              Type::BlackKnight, Type::BlackBishop, Type::BlackQueen,  Type::BlackKing};

Entity* buildPiece() {
    Entity* root = Entity::Create("ChessPiece");
    // The board's "up" is its local -z: figures stand towards -z from their tile.
    root->AddComponent<platform::BoxCollider>(glm::vec3(0.7f, 0.7f, 1.0f), glm::vec3(0, 0, -0.5f));
    auto* piece = root->AddComponent<cgChessPieceScript>();
    Entity* threeD = Entity::Create("3D", root);
    Entity* twoD = Entity::Create("2D", root);
    auto whiteMaterial = std::make_shared<platform::Material>();
    whiteMaterial->SetColor(kWhiteFigure);
    auto blackMaterial = std::make_shared<platform::Material>();
    blackMaterial->SetColor(kBlackFigure);
    const FigureMeshes meshes;
    for (Type type : kAllTypes) {
        const std::string name(platform::EnumName(type).value_or(""));
        const bool white = static_cast<int32_t>(type) > 0;
        const std::vector<FigurePart> parts = figureParts(type);
        const float height = figureHeight(parts);
        buildModel(name, parts, threeD, meshes, white ? whiteMaterial : blackMaterial);
        Entity* flat = Entity::Create(name, twoD);
        flat->SetLocalPosition({0, 0, -0.02f});
        flat->SetLocalScale(glm::vec3(0.35f + 0.4f * height));
        auto* sprite = flat->AddComponent<platform::SpriteRenderer>();
        sprite->SetSprite(unitSprite(name));
        sprite->SetColor(white ? kWhiteFigure : kBlackFigure);
        flat->SetActive(false);
    }
    Entity* shadow = Entity::Create("Shadow", root);
    shadow->SetLocalPosition({0, 0, -0.01f});
    shadow->SetLocalScale(glm::vec3(0.8f));
    auto* shadowSprite = shadow->AddComponent<platform::SpriteRenderer>();
    shadowSprite->SetSprite(unitSprite("Shadow"));
    shadowSprite->SetColor(Color(0, 0, 0, 0.25f));
    piece->threeDPieceHolder = platform::Ref<Entity>(threeD);
    piece->twoDPieceHolder = platform::Ref<Entity>(twoD);
    piece->shadow = platform::Ref<Entity>(shadow);
    return root;
}

Entity* buildTable() {
    Entity* root = Entity::Create("ChessTable");
    root->AddComponent<chess::ChessMultiplayerController>();
    auto* table = root->AddComponent<cgChessBoardScript>();
    Entity* board = Entity::Create("Board", root);
    // Tiles lie in the board's x-y plane; turning it about x lays them flat with -z up and White's
    // first rank nearest the seat in front of the table.
    board->SetLocalEulerAngles({90, 0, 0});
    board->SetLocalScale(glm::vec3(ChessTableTemplate::kBoardScale));
    Entity* squares = Entity::Create("Squares", board);
    cgBoard names;
    for (int index = 0; index < 64; ++index) {
        const std::string& name = names.SquareNames[static_cast<size_t>(index)];
        Entity* tile = Entity::Create(name, squares);
        tile->SetLocalPosition(ChessTableTemplate::TilePosition(index));
        auto* sprite = tile->AddComponent<platform::SpriteRenderer>();
        sprite->SetSprite(unitSprite("Tile"));
        sprite->SetColor((index / 8 + index % 8) % 2 == 0 ? kLightTile : kDarkTile);
        tile->AddComponent<platform::BoxCollider>(glm::vec3(1, 1, 0.05f));
        tile->AddComponent<cgSquareScript>()->uniqueName = name;
    }
    // A frame under and around the tiles: a drop on it falls back to the nearest tile.
    Entity* frame = Entity::Create("BoardFrame", board);
    frame->SetLocalPosition({-0.5f, 0, 0.06f});
    frame->AddComponent<platform::BoxCollider>(glm::vec3(1, 1, 0.02f));
    auto* frameSprite = frame->AddComponent<platform::SpriteRenderer>();
    frameSprite->SetSprite(unitSprite("Frame"));
    frameSprite->SetColor(Color(0.3f, 0.2f, 0.12f, 1));
    frame->SetLocalScale({9.5f, 9.5f, 1});
    Entity* pieces = Entity::Create("Pieces", board);
    // The engine's progress bar beside Black's piles; its parent is the bar's frame.
    Entity* barFrame = Entity::Create("EngineProgress", board);
    barFrame->SetLocalPosition({-4.5f, 4.5f, -0.02f});
    Entity* bar = Entity::Create("Bar", barFrame);
    auto* barSprite = bar->AddComponent<platform::SpriteRenderer>();
    barSprite->SetSprite(unitSprite("Bar"));
    barSprite->SetColor(Color(0.2f, 0.7f, 1.0f, 1));
    bar->SetLocalScale({0, 0.3f, 1});

    table->chessPieceHolder = platform::Ref<Entity>(pieces);
    table->chessSquareHolder = platform::Ref<Entity>(squares);
    table->engineProgressBar = platform::Ref<Entity>(bar);
    table->flipTarget = platform::Ref<Entity>(board);
    table->ChessPiecePrefab = ChessTableTemplate::kPieceTemplate;
    // The room's table searches at 3 (weak) and 4 (strong).
    table->searchDepthWeak = 3;
    table->searchDepthStrong = 4;
    return root;
}

}  // namespace

platform::Entity* ChessTableTemplate::BuildTable() {
    return buildTable();
}

glm::vec3 ChessTableTemplate::TilePosition(int index) {
    const int row = index / 8;  // 0 is rank 8
    const int file = index % 8;
    // Files a to h from x -4 to 3, ranks 1 to 8 from y -3.5 to 3.5: the capture piles at x 4 and 5
    // (from y -2) stand just right of the h-file.
    return {static_cast<float>(file) - 4.0f, 3.5f - static_cast<float>(row), 0};
}

void ChessTableTemplate::Register() {
    if (!platform::TemplateRegistry::Has(kPieceTemplate)) {
        platform::TemplateRegistry::Register(kPieceTemplate, buildPiece);
    }
    if (!platform::TemplateRegistry::Has(kTableTemplate)) {
        platform::TemplateRegistry::Register(kTableTemplate, buildTable);
    }
}

cgChessBoardScript* ChessTableTemplate::CreateStartedTable(const glm::vec3& position) {
    Register();
    Entity* root = platform::Instantiate(kTableTemplate, position, glm::quat(1, 0, 0, 0));
    auto* table = root ? root->GetComponent<cgChessBoardScript>() : nullptr;
    if (table) {
        table->start();
    }
    return table;
}

}  // namespace tessel
