#include "games/checkers/board/CheckersTableTemplate.h"

#include <memory>
#include <string>

#include "games/boardgames/BoardGameClips.h"
#include "games/boardgames/TableCanvas.h"
#include "games/checkers/Core.h"
#include "games/checkers/GameController.h"
#include "games/checkers/board/BoardController.h"
#include "games/checkers/board/CheckerVisual.h"
#include "games/checkers/board/CheckersCameraController.h"
#include "games/checkers/board/DataConfig.h"
#include "games/checkers/board/HighlightEffectController.h"
#include "games/checkers/board/SquareVisual.h"
#include "games/checkers/board/ToggleEvent.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tessel {

namespace {

// One board square is 5 cm: the 40 cm board fits the room's table top with room for the piles.
constexpr float kSquareMetres = 0.05f;
// The board lies just on the table top.
constexpr float kBoardHeight = 0.01f;
// Pieces are 0.8 of a square across and 0.2 high, in square units.
constexpr glm::vec3 kPieceScale{0.8f, 0.2f, 0.8f};
// The piles stand a little beyond the board's sides, each at its own colour's half.
constexpr glm::vec3 kBlackPile{-0.26f, kBoardHeight, 0.1f};
constexpr glm::vec3 kWhitePile{0.26f, kBoardHeight, -0.1f};
// The start screen's canvas hangs from a mount that lifts it over the table top.
constexpr const char* kStartScreenMount = "StartScreenMount";
constexpr const char* kStartCanvas = "StartCanvas";
constexpr glm::vec3 kStartScreenPlace{0.0f, 0.3f, 0.34f};
// Tiles are flat quads: turned to face up.
constexpr glm::vec3 kFaceUp{90.0f, 0.0f, 0.0f};

const platform::Color kDarkTile{0.35f, 0.22f, 0.12f, 1.0f};
const platform::Color kLightTile{0.93f, 0.84f, 0.68f, 1.0f};
const platform::Color kMark{0.3f, 0.85f, 0.35f, 1.0f};
const platform::Color kWhitePiece{0.96f, 0.94f, 0.9f, 1.0f};
const platform::Color kBlackPiece{0.12f, 0.12f, 0.14f, 1.0f};
const platform::Color kHighlightTint{1.0f, 0.85f, 0.2f, 1.0f};

// The piece shader's job in our software picture: its colour follows the material's "_White" and
// "_Highlighted" floats, which the board controller and the model set.
class PieceShading : public platform::Behaviour {
protected:
    void Start() override {
        m_Renderer = platform::Ref<platform::Renderer>(GetComponent<platform::Renderer>());
    }
    void LateUpdate() override {
        if (!m_Renderer) {
            return;
        }
        auto material = m_Renderer->GetMaterial();
        const float white = material->GetFloat(BoardController::White);
        platform::Color color = platform::Lerp(kBlackPiece, kWhitePiece, white);
        if (material->GetFloat(Checkers::Core::HighlightedProperty) > 0.0f) {
            color = platform::Lerp(color, kHighlightTint, 0.5f);
        }
        material->SetColor(color);
    }

private:
    platform::Ref<platform::Renderer> m_Renderer;
};

std::shared_ptr<platform::Material> Colored(const std::string& shader, platform::Color color) {
    auto material = std::make_shared<platform::Material>(shader);
    material->SetColor(color);
    return material;
}

platform::MeshRenderer* AddMesh(platform::Entity* entity, std::shared_ptr<platform::Mesh> mesh,
                                std::shared_ptr<platform::Material> material) {
    entity->AddComponent<platform::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = entity->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// A small crown: three points over a band, white so that its colour is the sprite renderer's.
platform::SpritePtr CrownSprite() {
    constexpr int32_t size = 16;
    auto texture = std::make_shared<platform::Texture>(size, size);
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            const bool band = y >= 3 && y < 7;
            const bool point = y >= 7 && y < 13 && (x % 6 == 2 || x % 6 == 3);
            const bool inside = x >= 1 && x < size - 1;
            texture->SetPixel(
                x, y, inside && (band || point) ? platform::Color::White() : platform::Color::Clear());
        }
    }
    // 16 pixels over 20 per unit: the crown covers most of a piece's top.
    return platform::Sprite::Create(texture, {0, 0, size, size}, {0.5f, 0.5f}, 20.0f);
}

SquareVisual* BuildTile(platform::Entity* board, int32_t index, bool dark) {
    platform::Entity* tile =
        platform::Entity::Create(std::string(dark ? "DarkTile" : "LightTile") + std::to_string(index), board);
    tile->SetLocalEulerAngles(kFaceUp);
    auto* renderer =
        AddMesh(tile, platform::Mesh::CreateQuad(), Colored("Standard", dark ? kDarkTile : kLightTile));
    // A thin box under the quad takes the pointer's ray.
    tile->AddComponent<platform::BoxCollider>(glm::vec3(1.0f, 1.0f, 0.05f), glm::vec3(0.0f, 0.0f, 0.025f));
    auto* visual = tile->AddComponent<SquareVisual>();
    visual->SquareMaterial = renderer->SharedMaterial();
    if (dark) {
        platform::Entity* mark = platform::Entity::Create("Mark", tile);
        // Just above the tile (the quad faces -z, which is up here), smaller than it.
        mark->SetLocalPosition({0.0f, 0.0f, -0.01f});
        mark->SetLocalScale(glm::vec3(0.6f));
        auto* shadow = AddMesh(mark, platform::Mesh::CreateQuad(), Colored("Unlit/Color", kMark));
        shadow->SetEnabled(false);
        visual->ShadowRenderer = platform::Ref<platform::Renderer>(shadow);
    }
    return visual;
}

CheckerVisual* BuildPiece(platform::Entity* board, int32_t index, const platform::SpritePtr& crown) {
    platform::Entity* piece = platform::Entity::Create("Piece" + std::to_string(index), board);
    piece->SetLocalScale(kPieceScale);
    auto material = Colored("Checkers/Piece", kWhitePiece);
    material->SetFloat(BoardController::White, 1.0f);
    material->SetFloat(Checkers::Core::HighlightedProperty, 0.0f);
    auto* renderer = AddMesh(piece, platform::Mesh::CreateSphere(), material);
    auto* collider = piece->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    piece->AddComponent<PieceShading>();
    piece->AddComponent<platform::OutlineHighlight>()->SetEnabled(false);
    piece->AddComponent<HighlightEffectController>();
    auto* visual = piece->AddComponent<CheckerVisual>();
    visual->CheckerRenderer = platform::Ref<platform::Renderer>(renderer);
    visual->CheckerCollider = platform::Ref<platform::Collider>(collider);

    platform::Entity* crownEntity = platform::Entity::Create("Crown", piece);
    // On the piece's top, facing up (lying in the piece's evenly scaled x-z plane).
    crownEntity->SetLocalPosition({0.0f, 0.51f, 0.0f});
    crownEntity->SetLocalEulerAngles(kFaceUp);
    auto* sprite = crownEntity->AddComponent<platform::SpriteRenderer>();
    sprite->SetSprite(crown);
    sprite->SetEnabled(false);
    visual->SuperCheckerRenderer = platform::Ref<platform::SpriteRenderer>(sprite);
    return visual;
}

platform::ui::RectTransform* AddRect(platform::Entity* entity, glm::vec2 position, glm::vec2 size) {
    auto* rect = entity->AddComponent<platform::ui::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Checkers::ToggleEvent* BuildToggle(platform::Entity* canvas, platform::ui::ToggleGroup* group,
                                   const char* name, const char* label, UserColor color, glm::vec2 position) {
    platform::Entity* entity = platform::Entity::Create(name, canvas);
    AddRect(entity, position, {160, 60});
    auto* background = entity->AddComponent<platform::ui::Image>();
    background->SetColor(color == UserColor::White ? kWhitePiece : kBlackPiece);
    auto* toggle = entity->AddComponent<platform::ui::Toggle>();
    toggle->SetGroup(group);
    platform::Entity* text = platform::Entity::Create("Label", entity);
    AddRect(text, {0, 0}, {160, 60});
    auto* labelText = text->AddComponent<platform::ui::Text>();
    labelText->SetText(label);
    labelText->SetFontSize(28);
    labelText->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    labelText->SetColor(color == UserColor::White ? kBlackPiece : kWhitePiece);
    labelText->SetRaycastTarget(false);
    auto* event = entity->AddComponent<Checkers::ToggleEvent>();
    event->ColorType = color;
    toggle->onValueChanged.Add(event, &Checkers::ToggleEvent::OnEvent);
    return event;
}

// The start screen floats over the table top behind the board's far (Black) edge, facing the White
// seat. Its mount holds that place: a layout that puts the canvas at its anchor leaves the lift.
void BuildStartScreen(platform::Entity* root, BoardController* board) {
    platform::Entity* mount = platform::Entity::Create(kStartScreenMount, root);
    mount->SetLocalPosition(kStartScreenPlace);
    // 1 canvas unit is 1 mm: the 400 x 150 mm panel is readable from the seats.
    platform::Entity* canvas = boardgames::WorldCanvas(kStartCanvas, mount, {400, 150}, glm::vec3(0.0f));
    auto* group = canvas->AddComponent<platform::ui::ToggleGroup>();
    // A finished start turns every toggle off, so the group must allow none to be on.
    group->SetAllowSwitchOff(true);
    for (auto* toggle : {BuildToggle(canvas, group, "WhiteToggle", "White", UserColor::White, {-90, 0}),
                         BuildToggle(canvas, group, "BlackToggle", "Black", UserColor::Black, {90, 0})}) {
        toggle->Event.Add(board, &BoardController::SetColorPlayer);
    }
    platform::Entity* blocker = platform::Entity::Create("BlockRaycastImage", canvas);
    AddRect(blocker, {0, 0}, {400, 150});
    auto* image = blocker->AddComponent<platform::ui::Image>();
    image->SetColor(platform::Color(0, 0, 0, 0.25f));
    image->SetEnabled(false);
    board->ToggleGroup = platform::Ref<platform::ui::ToggleGroup>(group);
    board->BlockRaycastImage = platform::Ref<platform::ui::Image>(image);
}

// The screen camera rig: its points above and beside the board. The game never switches it on.
void BuildCameraRig(platform::Entity* root) {
    platform::Entity* rig = platform::Entity::Create("CheckersCameraRig", root);
    auto* camera = rig->AddComponent<CheckersCameraController>();
    auto point = [rig](const char* name, glm::vec3 position, glm::vec3 euler) {
        platform::Entity* entity = platform::Entity::Create(name, rig);
        entity->SetLocalPosition(position);
        entity->SetLocalEulerAngles(euler);
        return platform::Ref<platform::Entity>(entity);
    };
    camera->Target = point("Target", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    camera->StandardTransform = point("StandardTransform", {0.0f, 0.45f, -0.45f}, {45.0f, 0.0f, 0.0f});
    camera->PerspectiveTransform = point("PerspectiveTransform", {0.0f, 0.45f, -0.45f}, {45.0f, 0.0f, 0.0f});
    camera->TopDownTransform = point("TopDownTransform", {0.0f, 0.7f, 0.0f}, {90.0f, 0.0f, 0.0f});
    camera->LeftCanvasSide = point("LeftCanvasSide", {-0.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    camera->RightCanvasSide = point("RightCanvasSide", {0.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
}

}  // namespace

void CheckersTableTemplate::Register() {
    platform::TemplateRegistry::Register(kName, [] { return Build(); });
}

platform::Entity* CheckersTableTemplate::StartScreen(const platform::Entity& table) {
    platform::Entity* mount = table.FindChild(kStartScreenMount);
    return mount ? mount->FindChild(kStartCanvas) : nullptr;
}

platform::Entity* CheckersTableTemplate::Build() {
    platform::Entity* root = platform::Entity::Create(kName);
    auto* game = root->AddComponent<Checkers::GameController>();
    // Its own object: a second table's duplicate record removes only that object.
    platform::Entity::Create("DataConfig", root)->AddComponent<DataConfig>();
    BoardGameClips::CreateSoundPlayer(root);

    platform::Entity* board = platform::Entity::Create("Board", root);
    board->SetLocalPosition({0.0f, kBoardHeight, 0.0f});
    board->SetLocalScale(glm::vec3(kSquareMetres));
    std::vector<platform::Ref<SquareVisual>> dark;
    std::vector<platform::Ref<SquareVisual>> light;
    for (int32_t i = 0; i < 32; ++i) {
        dark.emplace_back(BuildTile(board, i, true));
        light.emplace_back(BuildTile(board, i, false));
    }
    const platform::SpritePtr crown = CrownSprite();
    std::vector<platform::Ref<CheckerVisual>> pieces;
    for (int32_t i = 0; i < 2 * Checkers::Core::_checkerCount; ++i) {
        pieces.emplace_back(BuildPiece(board, i, crown));
    }
    platform::Entity* blackPile = platform::Entity::Create("BlackPile", root);
    blackPile->SetLocalPosition(kBlackPile);
    platform::Entity* whitePile = platform::Entity::Create("WhitePile", root);
    whitePile->SetLocalPosition(kWhitePile);

    // Last, so that the pieces' colliders exist when it takes a piece's height at wake.
    auto* controller = root->AddComponent<BoardController>();
    controller->GameControllerComponent = platform::Ref<Checkers::GameController>(game);
    controller->BlackSquares = std::move(dark);
    controller->WhiteSquares = std::move(light);
    controller->CheckerCollider = pieces.front()->CheckerCollider;
    controller->Checkers = std::move(pieces);
    controller->_startPositionForBlack = platform::Ref<platform::Entity>(blackPile);
    controller->_startPositionForWhite = platform::Ref<platform::Entity>(whitePile);
    game->BoardViewCompoennt = controller;
    BuildStartScreen(root, controller);
    BuildCameraRig(root);
    return root;
}

}  // namespace tessel
