#include <memory>
#include <string>

#include "braingames/frame/words/WP_GamePlayManager.h"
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

constexpr const char* kPieceBlock = "WordPiece/PieceBlock";
constexpr const char* kPieceBlock1 = "WordPiece/PieceBlock1";
constexpr const char* kPieceBlock2 = "WordPiece/PieceBlock2";
constexpr const char* kWordBlock = "WordPiece/WordBlock";
// The board is drawn at a bit over half the play area's scale: the selected pieces line up 200 units
// under the buttons and the rebuilt word, up to ten letters 100 apart, under them; its own kit keeps
// the letters' size at the reading distance.
constexpr float kBoardScale = 0.55f;
constexpr glm::vec2 kPieceButtonSize{300, 96};
constexpr float kPieceColumn = 420;
constexpr float kTopRow = 150;
constexpr float kBottomRow = 40;
// A piece's letters start left of its button's middle, so four letters 80 apart fill the button.
constexpr float kFirstLetterX = -120;
constexpr glm::vec2 kRowHitSize{60, 60};
constexpr glm::vec2 kPieceBlockSize{78, 78};
constexpr glm::vec2 kPieceFaceSize{60, 60};
constexpr glm::vec2 kWordBlockSize{90, 90};
constexpr glm::vec2 kWordStart{-450, -340};

kit::Builder BoardKit() {
    const kit::Reading reading = BrainGameKit().GetReading();
    return kit::Builder({reading.unitMetres * kBoardScale, reading.distanceMetres});
}

// A piece's letter block: the colour the game gives it shows as a wide frame round a dark face that
// carries the letter, so that white letters read clearly on every block colour.
Entity* BuildPieceBlock() {
    const kit::Builder kit = BoardKit();
    Entity* block = kit.Panel("PieceBlock", nullptr, kPieceBlockSize, {0, 0}, kit::Tone::Surface)->entity();
    Entity* face = kit.Panel("Face", block, kPieceFaceSize, {0, 0}, kit::Tone::Backdrop)->entity();
    kit.Label("Letter", face, "", kPieceFaceSize, {0, 0}, kit::TextRole::Body, kit::Tone::Backdrop);
    return block;
}

// A letter of the rebuilt word, in the found word's green.
Entity* BuildWordBlock() {
    const kit::Builder kit = BoardKit();
    platform::ui::Image* block = kit.Panel("WordBlock", nullptr, kWordBlockSize, {0, 0}, kit::Tone::Surface);
    block->SetColor(kit::Style::Fill);
    kit.Label("Letter", block->entity(), "", kWordBlockSize, {0, 0}, kit::TextRole::Title,
              kit::Tone::Surface);
    return block->entity();
}

glm::vec2 HomeOf(int button) {
    return {kPieceColumn * static_cast<float>(button % 3 - 1), button < 3 ? kTopRow : kBottomRow};
}

}  // namespace

// The six piece buttons in two rows over the line the selected pieces move to, the rebuilt word under
// it, the category along the top, the score on the left and the marks on the right.
void BuildPlay(WP_GamePlayManager& manager, const PlayArea& play) {
    const kit::Builder kit = BoardKit();
    Entity* board = play.kit.Element("PieceBoard", play.area, {800, 500}, {0, -35});
    board->SetLocalScale(glm::vec3(kBoardScale));
    board->SetActive(false);
    manager.game = board;
    for (int i = 0; i < WP_GamePlayManager::kButtons; ++i) {
        platform::ui::Button* button =
            kit.TextButton("Piece" + std::to_string(i), board, "", kPieceButtonSize, HomeOf(i));
        Entity* row =
            kit.Element("PieceRow" + std::to_string(i), button->entity(), kRowHitSize, {kFirstLetterX, 0});
        row->SetTag("sp" + std::to_string(i + 1));
        // The button's names change with every round; its row keeps one a script can point at, over
        // the first letter, and the pointer that hits it presses the button.
        row->AddComponent<platform::ui::Image>()->SetColor(platform::Color::Clear());
        platform::Ref<WP_GamePlayManager> game(&manager);
        platform::Ref<Entity> self(button->entity());
        button->onClick.Add([game, self] {
            if (game && self) {
                game->ButtonText(self.Get());
            }
        });
        manager.buttons.emplace_back(button->entity());
    }
    manager.emptyblocks = kPieceBlock;
    manager.emptyblocks1 = kPieceBlock1;
    manager.emptyblocks2 = kPieceBlock2;
    manager.emptyblocks3 = kWordBlock;
    Entity* word = kit.Element("CorrectWord", board, {0, 0}, kWordStart);
    word->SetTag("correct");
    manager.correctblock = word;
    manager.catagory = play.kit.Label("Category", play.area, "CATEGORY:", {460, 40}, {0, 100},
                                      kit::TextRole::Body, kit::Tone::Backdrop);
    manager._Score = ScoreFigure(play.area, "0");
    manager.rightImg = FeedbackPanel(play.area, "Right", "Right", kit::Tone::Accent, {160, 52}, {315, 100});
    manager.wrongImg = FeedbackPanel(play.area, "Wrong", "Wrong", kit::Tone::Warning, {160, 52}, {315, 100});
    manager.source = play.root->AddComponent<platform::AudioSource>();
    manager.click = std::make_shared<platform::AudioClip>("WordPieceClick", 0.1f);
    manager.scramble = std::make_shared<platform::AudioClip>("WordPieceScramble", 0.4f);
}

void RegisterWordPieceTemplates() {
    for (const char* name : {kPieceBlock, kPieceBlock1, kPieceBlock2}) {
        platform::TemplateRegistry::Register(name, [] { return BuildPieceBlock(); });
    }
    platform::TemplateRegistry::Register(kWordBlock, [] { return BuildWordBlock(); });
}

}  // namespace tessel::scenes
