#include <array>
#include <string>

#include "braingames/memory/SS_GamePlayManager.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/BrainGamePlays.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

constexpr glm::vec2 kObjectSize{130, 90};
constexpr kit::Reading kObjectReading{0.0025f, 1.8f};
constexpr size_t kQueueSlots = 13;

// The fourteen kinds, each a word card tagged by its word.
const std::array<const char*, 14> kKinds = {"Apple", "Book", "Car",  "Dog",  "Fish", "Hat",  "Key",
                                            "Lamp",  "Moon", "Pear", "Shoe", "Star", "Tree", "Cup"};

std::string KindTemplate(const char* kind) {
    return std::string("SpeedSort/") + kind;
}

// A word card in a dark frame, so that the cards piled up in the queue stand apart.
Entity* BuildKind(const char* kind) {
    const kit::Builder kit(kObjectReading);
    platform::ui::Image* frame = kit.Panel(kind, nullptr, kObjectSize, {0, 0}, kit::Tone::Row);
    platform::ui::Image* card =
        kit.Panel("Face", frame->entity(), kObjectSize - glm::vec2(8, 8), {0, 0}, kit::Tone::Surface);
    kit.Label("Label", card->entity(), kind, kObjectSize - glm::vec2(16, 16), {0, 0}, kit::TextRole::Body,
              kit::Tone::Surface);
    frame->entity()->SetTag(kind);
    return frame->entity();
}

Entity* SortMark(const PlayArea& play, const char* name, const char* words, kit::Tone tone) {
    platform::ui::Image* mark = play.kit.Panel(name, play.area, {180, 70}, {0, -210}, tone);
    play.kit.Label("Label", mark->entity(), words, {170, 60}, {0, 0}, kit::TextRole::Body, tone);
    mark->entity()->SetActive(false);
    return mark->entity();
}

}  // namespace

// The bins stand left and right, main bins above their extra ones; the queue waits in the middle, its
// front at the bottom and the rest piled behind it, each a little higher. The two buttons sit under
// their sides.
void BuildPlay(SS_GamePlayManager& manager, const PlayArea& play) {
    manager.mainGame = play.root;
    Entity* board = play.kit.Element("SpeedSortBoard", play.area, {800, 380}, {0, -60});
    board->SetActive(false);
    manager.game = board;
    for (const char* kind : kKinds) {
        manager.gameObj.push_back(KindTemplate(kind));
    }
    const std::array<glm::vec2, 4> bins = {glm::vec2{-290, 90}, glm::vec2{290, 90}, glm::vec2{290, -30},
                                           glm::vec2{-290, -30}};
    const std::array<const char*, 4> binNames = {"BinLeft", "BinRight", "BinRightExtra", "BinLeftExtra"};
    play.kit.Label("LeftCaption", board, "Left", {160, 40}, {-290, 150}, kit::TextRole::Body,
                   kit::Tone::Caption);
    play.kit.Label("RightCaption", board, "Right", {160, 40}, {290, 150}, kit::TextRole::Body,
                   kit::Tone::Caption);
    for (size_t i = 0; i < bins.size(); ++i) {
        manager.spawnPos[i] = play.kit.Element(binNames[i], board, kObjectSize, bins[i]);
    }
    // Built from the back, so that the front slot is drawn last, over the others.
    manager.objList.resize(kQueueSlots);
    for (size_t k = kQueueSlots; k-- > 0;) {
        const glm::vec2 at{0, -40 + 11 * static_cast<float>(k)};
        manager.objList[k] = play.kit.Element("Slot" + std::to_string(k), board, kObjectSize, at);
    }
    play.kit.TextButton("SortLeft", board, "Left", {200, 80}, {-200, -150}, kit::TextRole::Title)
        ->onClick.Add(&manager, &SS_GamePlayManager::CheckLeft);
    play.kit.TextButton("SortRight", board, "Right", {200, 80}, {200, -150}, kit::TextRole::Title)
        ->onClick.Add(&manager, &SS_GamePlayManager::CheckRight);
    play.kit.Label("ScoreCaption", play.area, "Score", {140, 40}, {-70, 100}, kit::TextRole::Body,
                   kit::Tone::Caption);
    manager._Score = play.kit.Label("Score", play.area, "0", {120, 50}, {60, 100}, kit::TextRole::Title,
                                    kit::Tone::Backdrop);
    manager.rightImg = SortMark(play, "Right", "Right", kit::Tone::Accent);
    manager.wrongImg = SortMark(play, "Wrong", "Wrong", kit::Tone::Warning);
    // A flight to the bin takes 1 / (4 x speed) = 0.25 s: quick, yet the object is seen to go.
    manager.speed = 1.0f;
}

void RegisterSpeedSortTemplates() {
    for (const char* kind : kKinds) {
        platform::TemplateRegistry::Register(KindTemplate(kind), [kind] { return BuildKind(kind); });
    }
}

}  // namespace tessel::scenes
