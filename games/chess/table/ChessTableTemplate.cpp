#include "games/chess/table/ChessTableTemplate.h"

#include <memory>
#include <string>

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

// How tall each figure stands (in tiles), so the kinds tell apart in a picture.
float figureHeight(Type type) {
    switch (static_cast<int32_t>(type) < 0 ? static_cast<Type>(-static_cast<int32_t>(type)) : type) {
        case Type::WhitePawn:
            return 0.45f;
        case Type::WhiteRook:
            return 0.6f;
        case Type::WhiteKnight:
            return 0.65f;
        case Type::WhiteBishop:
            return 0.75f;
        case Type::WhiteQueen:
            return 0.9f;
        default:
            return 1.0f;
    }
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
    for (Type type : kAllTypes) {
        const std::string name(platform::EnumName(type).value_or(""));
        const bool white = static_cast<int32_t>(type) > 0;
        const float height = figureHeight(type);
        Entity* model = Entity::Create(name, threeD);
        model->SetLocalPosition({0, 0, -height / 2});
        model->SetLocalScale({0.55f, 0.55f, height});
        model->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
        model->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(white ? whiteMaterial
                                                                               : blackMaterial);
        model->SetActive(false);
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
