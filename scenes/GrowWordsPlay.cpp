#include <memory>
#include <string>

#include "braingames/frame/ui/TagsChanger.h"
#include "braingames/frame/words/GW_GamePlayManager.h"
#include "braingames/frame/words/WordData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

constexpr const char* kFoundRow = "GrowWords/FoundRow";
constexpr int kGrowLetters = 7;
// The board is drawn at a bit over half the play area's scale, so that five found rows, 106 units
// apart, fit above the letters; its own kit keeps the letters' size at the reading distance.
constexpr float kBoardScale = 0.55f;
constexpr glm::vec2 kTileSize{80, 80};
constexpr float kTileStep = 90;
constexpr float kRowStart = -20;
constexpr float kLettersHeight = -190;

kit::Builder BoardKit() {
    const kit::Reading reading = BrainGameKit().GetReading();
    return kit::Builder({reading.unitMetres * kBoardScale, reading.distanceMetres});
}

float TileX(int i) {
    return (static_cast<float>(i) - 3.0f) * kTileStep;
}

// A row of seven tiles, each with its letter; the answer row and the found rows' copies share it.
Entity* BuildRow(const kit::Builder& kit, const char* name, Entity* parent, kit::Tone tone) {
    Entity* row = kit.Element(name, parent, {kTileStep * kGrowLetters, kTileSize.y}, {0, kRowStart});
    for (int i = 0; i < kGrowLetters; ++i) {
        Entity* tile = kit.Panel("Tile" + std::to_string(i), row, kTileSize, {TileX(i), 0}, tone)->entity();
        kit.Label("Letter", tile, "_", kTileSize, {0, 0}, kit::TextRole::Title, tone);
    }
    return row;
}

// A found row's copy: the answer row's tiles in green, so the word found stays in view.
Entity* BuildFoundRow() {
    Entity* row = BuildRow(BoardKit(), "FoundRow", nullptr, kit::Tone::Surface);
    for (Entity* tile : row->Children()) {
        tile->GetComponent<platform::ui::Image>()->SetColor(kit::Style::Fill);
    }
    return row;
}

WordData* LetterData(Entity* object, platform::ui::Text* text, GW_GamePlayManager& manager) {
    auto* data = object->AddComponent<WordData>();
    data->wordText = text;
    data->gw = &manager;
    return data;
}

}  // namespace

// The answer row on its highlight over the seven letter buttons, in a board tagged as the canvas the
// found rows' copies go to; the score and round on the left, the marks on the right.
void BuildPlay(GW_GamePlayManager& manager, const PlayArea& play) {
    const kit::Builder kit = BoardKit();
    Entity* board = play.kit.Element("WordBoard", play.area, {800, 500}, {0, -150});
    board->SetLocalScale(glm::vec3(kBoardScale));
    board->SetTag("Canvas");
    board->SetActive(false);
    manager.game = board;
    manager.yellowBg = kit.Panel("yellowBg", board, {kTileStep * kGrowLetters + 20, kTileSize.y + 20},
                                 {0, kRowStart}, kit::Tone::Button)
                           ->entity();
    manager.AnswerHolder = BuildRow(kit, "AnswerHolder", board, kit::Tone::Surface);
    for (int i = 0; i < kGrowLetters; ++i) {
        Entity* tile = manager.AnswerHolder->GetChild(i);
        WordData* slot = LetterData(tile, tile->GetComponentInChildren<platform::ui::Text>(true), manager);
        tile->SetActive(i < GrowWordsGame::kFirstRowLength);
        manager.answerWordList.emplace_back(slot);
    }
    manager.answerHolderTemplate = kFoundRow;
    manager.Greentile = manager.AnswerHolder->GetChild(0)->GetComponent<platform::ui::Image>()->GetSprite();
    Entity* letters = kit.Element("Letters", board, {kTileStep * kGrowLetters, 200}, {0, kLettersHeight});
    for (int i = 0; i < kGrowLetters; ++i) {
        platform::ui::Button* button =
            kit.TextButton("Letter" + std::to_string(i), letters, "", kTileSize,
                           {TileX(i), TagsChanger::kRowHeight}, kit::TextRole::Title);
        button->entity()->AddComponent<TagsChanger>();
        WordData* data = LetterData(button->entity(), kit::Builder::LabelOf(*button), manager);
        data->buttonComponent = button;
        manager.texts.emplace_back(data);
    }
    manager.optionsWordList = manager.texts;
    manager._Score = ScoreFigure(play.area, "0");
    play.kit.Label("RoundCaption", play.area, "Round", {160, 36}, {-315, -10}, kit::TextRole::Body,
                   kit::Tone::Caption);
    manager._Round = play.kit.Label("Round", play.area, "1", {160, 56}, {-315, -50}, kit::TextRole::Title,
                                    kit::Tone::Backdrop);
    manager.rightImg = FeedbackPanel(play.area, "Right", "Right", kit::Tone::Accent, {160, 52}, {315, 60});
    manager.wrongImg = FeedbackPanel(play.area, "Wrong", "Wrong", kit::Tone::Warning, {160, 52}, {315, 60});
    manager.source = play.root->AddComponent<platform::AudioSource>();
    manager.scramble = std::make_shared<platform::AudioClip>("GrowWordsScramble", 0.4f);
    manager.click = std::make_shared<platform::AudioClip>("GrowWordsClick", 0.1f);
    manager.clear = std::make_shared<platform::AudioClip>("GrowWordsClear", 0.2f);
}

void RegisterGrowWordsTemplates() {
    platform::TemplateRegistry::Register(kFoundRow, [] { return BuildFoundRow(); });
}

}  // namespace tessel::scenes
