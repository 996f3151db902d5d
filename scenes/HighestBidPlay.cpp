/*
 * Builds the play area of the bidding game and hands its parts to the manager: a board with places
 * and clickable bid cards, the current bid, the score and two feedback panels. Cards and board are
 * created inactive, and a click on a card goes straight to its HB_Object. The captions and panels
 * hang on the play area and not on the board, so switching the board off leaves them alone.
 */
#include <memory>
#include <string>

#include "braingames/frame/numbers/HB_GamePlayManager.h"
#include "braingames/frame/numbers/HB_Object.h"
#include "home/widgets/VrInteractable.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// Bid cards in canvas units: 130 x 80 (32 x 20 cm), their bids 30 units (7.5 cm) high, 20 units in
// front of the panel; two rows of five below the countdown.
constexpr glm::vec3 kCardSize{130, 80, 8};
constexpr float kCardOffset = -20;
constexpr float kBidHeight = 30;
constexpr int kCardsAcross = 5;

// The remainder gives the column and the integer division the row, so the division must happen
// before the cast to float. Index 7 is column 2 of row 1, at (0, -150). Steps of 150 leave gaps of
// 20 units across and 70 down between cards.
glm::vec3 CardPlace(int index) {
    return {-300.0f + 150.0f * static_cast<float>(index % kCardsAcross),
            -150.0f * static_cast<float>(index / kCardsAcross), kCardOffset};
}

HB_Object* BuildBidCard(Entity* board, int index) {
    Entity* card = Entity::Create("Bid" + std::to_string(index), board);
    card->SetLocalPosition(CardPlace(index));
    Entity* body = Entity::Create("Card", card);
    // Only the body child is scaled; scaling the card itself would stretch the figure as well.
    body->SetLocalScale(kCardSize);
    body->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
    auto* bid = card->AddComponent<HB_Object>();
    // Each card fades on its own, so each has a material of its own.
    bid->mat = std::make_shared<platform::Material>("BidCard");
    bid->mat->SetColor(kit::Style::Button);
    body->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(bid->mat);
    Entity* figure = Entity::Create("BidValue", card);
    // The body reaches 4 units forward from its centre, so at -8 the figure stands 4 units clear
    // of its face.
    figure->SetLocalPosition({0, 0, -kCardSize.z});
    bid->text = figure->AddComponent<platform::TextMesh>();
    bid->text->SetCharacterSize(kBidHeight);
    bid->text->SetColor(kit::Style::ButtonText);
    bid->tColor = kit::Style::ButtonText;
    // Sits on the unscaled card, so it takes the full size; on the body that size would be
    // multiplied by the scale again.
    card->AddComponent<platform::BoxCollider>(kCardSize);
    card->AddComponent<TesselVrInteractable>()->PointerClick.Add(bid, &HB_Object::Check);
    card->SetActive(false);
    return bid;
}

}  // namespace

// The board keeps canvas units: a card slides in from 200 units beside its place.
void BuildPlay(HB_GamePlayManager& manager, const PlayArea& play) {
    Entity* board = play.kit.Element("BidBoard", play.area, {800, 380}, {0, -20});
    board->SetActive(false);
    manager.game = board;
    // Place and card are added in the same pass, so equal indexes in the two lists belong
    // together.
    for (int i = 0; i < HB_GamePlayManager::kObjects; ++i) {
        Entity* place = Entity::Create("BidPlace" + std::to_string(i), board);
        place->SetLocalPosition(CardPlace(i));
        manager.spawnPos.emplace_back(place);
        manager.instantiatedObjects.emplace_back(BuildBidCard(board, i));
    }
    play.kit.Label("BidCaption", play.area, "Bid to beat", {180, 40}, {310, 125}, kit::TextRole::Body,
                   kit::Tone::Caption);
    manager._bid = play.kit.Label("CurrentBid", play.area, "0", {180, 50}, {310, 85}, kit::TextRole::Title,
                                  kit::Tone::Backdrop);
    manager._Score = ScoreFigure(play.area, "1");
    // Both panels share one position and size, so they would cover each other if shown together.
    manager.rightImg = FeedbackPanel(play.area, "Right", "Right", kit::Tone::Accent, {160, 70}, {0, 90});
    manager.wrongImg = FeedbackPanel(play.area, "Wrong", "Wrong", kit::Tone::Warning, {160, 70}, {0, 90});
    play.root->AddComponent<platform::AudioSource>();
}

}  // namespace tessel::scenes
