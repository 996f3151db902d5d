/*
 * Plays boards of two word games with a fixed word list, clicking letter buttons as a player would
 * and stepping a simulated device. One fixture template serves both managers; they differ there in
 * how the mode is set. SetUp leaves the manager disabled so that a test can still change its
 * fields; Play then sets the mode and enables it, and Spell followed by AfterRow plays one row.
 * Tests whose board should not reach a hidden word in the usual way enable the manager themselves.
 */
#include "braingames/frame/words/GW_GamePlayManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/words/WordData.h"
#include "braingames/frame/words/wordsplitter.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// A frame is 20 ms, so the 0.1 s wait between rows is 5 frames and the 0.4 s mark is 20.
constexpr double kFrame = 1.0 / 50;
constexpr int kLetters = 7;
constexpr const char* kRowCopy = "GrowWordsTest/Row";

// Every four-letter word is spelled with S, T, O and P; the five-letter ones add R. The first entry
// of each length is a word nobody can spell from them.
constexpr const char* kFixtureList =
    "QQQQ,STOP,SPOT,POTS,TOP,POT,OPT,SOT,QQQQQ,SPORT,STROP,QQQQQQ,SPORTS,PORTS,STOPS,"
    "QQQQQQQ,SPOTTER,OPTS";

// Builds a row of seven tiles, each with an image and a child that carries its text. The answer
// holder and the template for found rows both come from here, so a copy has the same shape as the
// row it stands for.
Entity* Row(const char* name, Entity* parent) {
    Entity* row = Entity::Create(name, parent);
    for (int i = 0; i < kLetters; ++i) {
        Entity* tile = Entity::Create("Tile" + std::to_string(i), row);
        tile->AddComponent<platform::ui::Image>();
        Entity::Create("Letter", tile)->AddComponent<platform::ui::Text>();
    }
    return row;
}

// The board of either game: seven letter buttons, seven answer slots on a row that has a highlight,
// and a canvas that takes the found rows' copies.
template <typename Game>
class GrowWordsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the words drawn the same on each run.
        platform::Random::InitState(55);
        // The flag is static and outlives a test, so one that ended its game would otherwise leave
        // it raised for the next.
        UIManager::nonTimerGameOver = false;
        platform::TemplateRegistry::Register(kRowCopy, [] { return Row("Row", nullptr); });
        root = Entity::Create("GrowWords");
        canvas = Entity::Create("Canvas", root);
        canvas->SetTag("Canvas");
        manager = root->AddComponent<Game>();
        // Disabled at once, so that the list, board and mode can be filled in before the game
        // starts in Play.
        manager->SetEnabled(false);
        manager->wordListText = kFixtureList;
        manager->game = Entity::Create("Board", canvas);
        manager->AnswerHolder = Row("AnswerHolder", canvas);
        manager->AnswerHolder->SetLocalPosition({0, -20, 0});
        manager->yellowBg = Entity::Create("yellowBg", canvas);
        manager->answerHolderTemplate = kRowCopy;
        for (int i = 0; i < kLetters; ++i) {
            manager->texts.emplace_back(Data(Entity::Create("Letter" + std::to_string(i), canvas)));
            // Slot i is tile i of the holder, which ties the order of answerWordList to the order
            // of the row's children.
            manager->answerWordList.emplace_back(Data(manager->AnswerHolder->GetChild(i)));
        }
        manager->optionsWordList = manager->texts;
    }
    // An answer slot already has a text on its tile's child and reuses it; a bare letter button
    // has none and gets one of its own.
    WordData* Data(Entity* object) {
        auto* data = object->AddComponent<WordData>();
        data->wordText = object->GetComponentInChildren<platform::ui::Text>(true);
        if (!data->wordText) {
            data->wordText = object->AddComponent<platform::ui::Text>();
        }
        return data;
    }
    // Three frames are enough for the fixture list to be read and the first word chosen. The fatal
    // check leaves only this helper, not the test that called it.
    void Play(int mode) {
        SetMode(mode);
        manager->SetEnabled(true);
        device.StepFrames(3, kFrame);
        ASSERT_FALSE(manager->len.empty());
    }
    void SetMode(int mode);
    // Clicks the shown buttons that carry the row's letters, one per letter.
    void Spell(const std::string& row) {
        // A clicked button is hidden, so a repeated letter finds the next button that carries it:
        // the second S of SPORTS takes the second S button. Clicks go straight to SelectedOption,
        // without a pointer.
        for (char letter : row) {
            WordData* button = nullptr;
            for (const auto& text : manager->texts) {
                if (text->entity()->ActiveInHierarchy() && text->wordValue == letter) {
                    button = text.Get();
                    break;
                }
            }
            // Stops before the click below would dereference a null button, and names the letter
            // and the hidden word.
            ASSERT_NE(button, nullptr) << letter << " in " << manager->len;
            Click(*button);
        }
    }
    void Click(WordData& button) { manager->SelectedOption(&button); }
    // Five frames cover the 0.1 s wait; the two added ones make up for the truncating cast and a
    // call that lands a frame late.
    void AfterRow() { device.StepFrames(static_cast<int>(0.1 / kFrame) + 2, kFrame); }
    int Copies() const {
        int copies = 0;
        for (Entity* copy : platform::FindAllWithTag("Cloned")) {
            // A copy already marked for destruction can still be found by its tag, so it is left
            // out of the count.
            copies += copy->IsDestroyPending() ? 0 : 1;
        }
        return copies;
    }
    int ShownButtons() const {
        int shown = 0;
        for (const auto& text : manager->texts) {
            shown += text->entity()->ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    Entity* canvas = nullptr;
    Game* manager = nullptr;
};

// Both specialisations have to stand before the first test that uses the fixture, since C++
// requires them to be declared before the member would be instantiated.
template <>
void GrowWordsFixture<GW_GamePlayManager>::SetMode(int mode) {
    manager->gameMode = mode;
}

template <>
void GrowWordsFixture<wordsplitter>::SetMode(int mode) {
    // Sets all three flags, so exactly one is true for modes 1 to 3.
    manager->Begineer = mode == 1;
    manager->Intermediate = mode == 2;
    manager->Advance = mode == 3;
}

using GrowWordsTest = GrowWordsFixture<GW_GamePlayManager>;
using WordSplitterTest = GrowWordsFixture<wordsplitter>;

TEST_F(GrowWordsTest, TheListSplitsAtCommasOnlyAndSortsItsEntriesByLength) {
    // Six entries result: the space makes " ABCD" five characters long, and "ABCDE", the line
    // break and "ABCDEF" make 5 + 1 + 6 = 12. That entry and the eight-letter one count towards
    // totalLines but land in no list.
    manager->wordListText = "ABC,ABCD, ABCD,ABCDE\nABCDEF,ABCDEFG,ABCDEFGH";
    // A word already held stays in front, showing that reading the list appends to words.
    manager->words = {"HELD"};
    manager->gameMode = 1;
    manager->SetEnabled(true);
    device.StepFrames(3, kFrame);
    EXPECT_EQ(manager->totalLines, 6);
    EXPECT_EQ(manager->fourletters, std::vector<std::string>({"ABCD"}));
    EXPECT_EQ(manager->fiveletters, std::vector<std::string>({" ABCD"}));
    EXPECT_EQ(manager->Sevemletters, std::vector<std::string>({"ABCDEFG"}));
    EXPECT_EQ(manager->GetLongWords(), std::vector<std::string>({"ABCDEFG"}));
    EXPECT_EQ(manager->GetWords(), std::vector<std::string>({"HELD", "ABC", "ABCD", " ABCD", "ABCDEFG"}))
        << "the line break joins two entries into one of 12 characters";
    EXPECT_EQ(manager->GetWord(1), "ABC");
    // The five words have indices 0 to 4, so 5 is the first one out of range.
    EXPECT_EQ(manager->GetWord(5), "") << "out of range gives an empty word";
    EXPECT_EQ(manager->GetLongWord(-1), "");
}

TEST_F(GrowWordsTest, ParsingSpreadsOverFramesAndTheWordComesOnlyAfterTheLastEntry) {
    // The fixture list has 18 entries, so at two a frame it takes about nine frames: one frame
    // leaves it unfinished, and twelve more are ample.
    manager->numToParseBeforeYield = 2;
    manager->gameMode = 1;
    manager->SetEnabled(true);
    device.StepFrames(1, kFrame);
    EXPECT_LT(manager->currLine, manager->totalLines);
    EXPECT_TRUE(manager->len.empty());
    device.StepFrames(12, kFrame);
    EXPECT_FALSE(manager->len.empty());
}

TEST_F(GrowWordsTest, TheFirstEntryOfALengthIsNeverTheHiddenWord) {
    Play(3);
    std::set<std::string> hidden;
    for (int draw = 0; draw < 60; ++draw) {
        // Writes the round directly and draws again without playing, so the 60 draws visit each of
        // the rounds 1 to 5 twelve times.
        manager->Round = 1 + draw % 5;
        manager->displayer();
        hidden.insert(manager->len);
    }
    for (const char* first : {"QQQQQ", "QQQQQQ", "QQQQQQQ"}) {
        EXPECT_FALSE(hidden.contains(first)) << first;
    }
    // STOPS is the last five-letter entry, so the draw reaches the end of its list; SPOTTER is the
    // only seven-letter word besides the excluded first one.
    EXPECT_TRUE(hidden.contains("STROP") && hidden.contains("STOPS") && hidden.contains("SPOTTER"));
}

// The expected scores fit 50 points a letter plus 5 for each row of the streak: 150 + 5 = 155 for
// TOP, 200 + 10 = 210 for SPOT, and 150 + 15 for the third row.
TEST_F(GrowWordsTest, BeginnerScores155Then210AndTheLongestRowStartsTheNextRoundWithoutCopies) {
    manager->rightImg = Entity::Create("Right", canvas);
    manager->rightImg->SetActive(false);
    Play(1);
    EXPECT_EQ(ShownButtons(), 4);
    EXPECT_NE(manager->len, "QQQQ");
    Spell("TOP");
    EXPECT_EQ(manager->score, 155);
    EXPECT_EQ(Copies(), 1) << "the found row stays as a green copy";
    // The holder and its highlight move up together by 106, from -20 to 86, and must be back at
    // -20 when the next round begins.
    EXPECT_FLOAT_EQ(manager->AnswerHolder->LocalPosition().y, 86.0f);
    EXPECT_FLOAT_EQ(manager->yellowBg->LocalPosition().y, 86.0f);
    EXPECT_TRUE(manager->rightImg->ActiveSelf());
    AfterRow();
    EXPECT_EQ(manager->Currentrowcount, 4);
    EXPECT_EQ(ShownButtons(), 4) << "the next row uses the same letters again";
    // Together with the 7 frames of AfterRow this makes 22 frames, or 0.44 s, just past the mark's
    // 0.4 s.
    device.StepFrames(15, kFrame);
    EXPECT_FALSE(manager->rightImg->ActiveSelf()) << "the mark shows for 0.4 s";
    Spell("SPOT");
    EXPECT_EQ(manager->score, 365);
    EXPECT_EQ(manager->correct, 2);
    EXPECT_FLOAT_EQ(manager->totalNumberClicked, 2.0f);
    AfterRow();
    EXPECT_EQ(manager->Round, 2);
    EXPECT_EQ(manager->Currentrowcount, 3);
    EXPECT_EQ(Copies(), 0);
    EXPECT_FLOAT_EQ(manager->AnswerHolder->LocalPosition().y, -20.0f);
    EXPECT_FLOAT_EQ(manager->yellowBg->LocalPosition().y, -20.0f);
    Spell("TOP");
    EXPECT_EQ(manager->score, 365 + 150 + 5 * 3) << "the same word counts again, with the streak";
}

TEST_F(GrowWordsTest, AnyListedWordCountsAndAWrongFirstRowEndsTheRoundAndTheStreak) {
    Play(1);
    Spell("OPT");  // a word of the list that is not the hidden one
    EXPECT_EQ(manager->score, 155);
    AfterRow();
    // Uses all four letters, yet the list holds only STOP, SPOT, POTS and OPTS, so the row is
    // wrong.
    Spell("TOPS");
    EXPECT_EQ(manager->Streakbonus, 0);
    EXPECT_EQ(manager->score, 155);
    EXPECT_FLOAT_EQ(manager->totalNumberClicked, 2.0f);
    AfterRow();
    EXPECT_EQ(manager->Round, 2);
    Spell("PTS");
    AfterRow();
    EXPECT_EQ(manager->Round, 3) << "a wrong first row ends the round after one row";
    // Round three hides a five-letter word, and each one that can be drawn contains S, O and T, so
    // this row can be spelled whatever the draw.
    Spell("SOT");
    EXPECT_EQ(manager->score, 155 + 155) << "the streak bonus is back to 5";
}

TEST_F(GrowWordsTest, AClickedButtonStaysHiddenAndClicksWhileARowWaitsAreNotJudgedAgain) {
    Play(1);
    Spell("T");
    EXPECT_EQ(ShownButtons(), 3);
    Spell("SP");  // TSP is no word
    // The third letter has completed a wrong row, but the round changes only after the wait; this
    // makes sure that the next click still falls on the old board.
    ASSERT_EQ(manager->Round, 1);
    Spell("O");  // the last button, pressed inside the 0.1 s before the next round
    AfterRow();
    EXPECT_EQ(manager->Round, 2) << "one wrong row moves on one round";
    EXPECT_FLOAT_EQ(manager->totalNumberClicked, 1.0f);
    EXPECT_EQ(ShownButtons(), 4);
}

TEST_F(GrowWordsTest, BeginnerTurnsToFiveLetterWordsFromRoundThree) {
    Play(1);
    for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(manager->len.size(), 4u);
        // Three letters complete the first row and PTS is not in the list, so each pass loses a
        // round in a single row.
        Spell("PTS");
        AfterRow();
    }
    EXPECT_EQ(manager->Round, 3);
    EXPECT_EQ(manager->len.size(), 5u);
    EXPECT_EQ(manager->allowedrowcount, 5);
    EXPECT_EQ(ShownButtons(), 5);
}

TEST_F(GrowWordsTest, TheGameEndsAtRoundSixWhereClicksOnlyPlayTheirSound) {
    Play(3);
    for (int round = 1; round <= 5; ++round) {
        // Works for whichever word is hidden, since the drawable words of five, six and seven
        // letters all contain P, T and S.
        Spell("PTS");
        AfterRow();
    }
    EXPECT_EQ(manager->Round, 6);
    device.StepFrames(1, kFrame);
    EXPECT_TRUE(*UIManager::nonTimerGameOver);
    const int shown = ShownButtons();
    Click(*manager->texts[0]);
    // An answer index of 0 and an unchanged number of buttons show that the click was not taken as
    // a letter.
    EXPECT_EQ(manager->currentAnswerIndex, 0);
    EXPECT_EQ(ShownButtons(), shown);
    EXPECT_FLOAT_EQ(manager->totalNumberClicked, 5.0f);
}

TEST_F(GrowWordsTest, ALowerCaseEntryShowsInUpperCaseButNeverMatches) {
    // With QQQQ first and never drawn, wxyz is the only four-letter word left, which makes the
    // hidden word certain.
    manager->wordListText = "QQQQ,wxyz,wxy";
    Play(1);
    EXPECT_EQ(manager->len, "wxyz");
    EXPECT_EQ(std::string(manager->wordsArray.data()), "WXYZ");
    EXPECT_EQ(manager->texts[0]->wordText->GetText(), "W");
    // The buttons carry upper-case letters, so the row reads WXY and does not equal the listed
    // wxy.
    Spell("WXY");
    EXPECT_EQ(manager->score, 0);
    EXPECT_EQ(manager->Streakbonus, 0);
    EXPECT_FLOAT_EQ(manager->totalNumberClicked, 1.0f);
}

TEST_F(GrowWordsTest, ALengthWithOneEntryGivesItAndAnEmptyOneEndsTheGame) {
    // The one exception to leaving out the first entry: when a length has a single entry, that
    // entry is used.
    manager->wordListText = "ONLY,TOP";
    Play(1);
    EXPECT_EQ(manager->len, "ONLY");
    EXPECT_FALSE(*UIManager::nonTimerGameOver);
    // A beginner's third round asks for five letters, and this list has no such word.
    manager->Round = 3;
    manager->displayer();
    EXPECT_TRUE(*UIManager::nonTimerGameOver) << "no five-letter word to choose";
}

TEST_F(GrowWordsTest, AMissingWordListEndsTheGame) {
    manager->wordListText.reset();
    manager->wordListName = "no_such_word_list";
    // Enabled by hand, because Play insists on a hidden word and here none can be chosen.
    manager->gameMode = 1;
    manager->SetEnabled(true);
    device.StepFrames(2, kFrame);
    EXPECT_TRUE(*UIManager::nonTimerGameOver);
}

TEST_F(WordSplitterTest, TheOlderBoardKeepsItsOwnScoreMarksRoundTextAndPanel) {
    manager->Tick = Entity::Create("Tick", canvas);
    manager->Cross = Entity::Create("Cross", canvas);
    manager->Tick->SetActive(false);
    manager->Cross->SetActive(false);
    manager->ScoreText = Entity::Create("Score", canvas)->AddComponent<platform::ui::Text>();
    manager->Roundtext = Entity::Create("Round", canvas)->AddComponent<platform::ui::Text>();
    manager->Gamepannel = Entity::Create("Gamepannel", canvas);
    Play(1);
    Spell("TOP");
    // This board gives 156 for the row that earns 155 in the other game, so the two scores must
    // not be merged.
    EXPECT_EQ(manager->Score, 156);
    device.StepFrames(1, kFrame);
    EXPECT_EQ(manager->ScoreText->GetText(), "Score: 156");
    EXPECT_EQ(manager->Roundtext->GetText(), "1 of 5 ");
    EXPECT_TRUE(manager->Tick->ActiveSelf()) << "shown until the next row";
    AfterRow();
    EXPECT_FALSE(manager->Tick->ActiveSelf());
    Spell("TOPS");
    EXPECT_TRUE(manager->Cross->ActiveSelf());
    AfterRow();
    EXPECT_FALSE(manager->Cross->ActiveSelf());
    // TOPS, wrong on the second row, has already ended round 1; four more lost rounds finish the
    // fifth.
    for (int round = 2; round <= 5; ++round) {
        Spell("PTS");
        AfterRow();
    }
    device.StepFrames(1, kFrame);
    EXPECT_FALSE(manager->Gamepannel->ActiveSelf());
    // This game ends by hiding its panel and leaves the shared game-over flag down.
    EXPECT_FALSE(*UIManager::nonTimerGameOver);
}

TEST_F(WordSplitterTest, EachModeFlagSetAppliesInOrderAndASecondBoardRemovesItself) {
    // Set by hand because SetMode would leave only one flag true.
    manager->Begineer = true;
    manager->Advance = true;
    manager->SetEnabled(true);
    device.StepFrames(3, kFrame);
    EXPECT_EQ(manager->DifficultyIndex, 60);
    EXPECT_EQ(manager->len.size(), 5u) << "the advanced word table, set last, stands";
    // The first board holds the static instance, so the newcomer has to go while the object of the
    // first stays.
    Entity::Create("Second")->AddComponent<wordsplitter>();
    device.StepFrames(1, kFrame);
    EXPECT_EQ(wordsplitter::instance->Get(), manager);
    EXPECT_EQ(platform::FindEntity("Second"), nullptr);
    EXPECT_NE(platform::FindEntity("GrowWords"), nullptr);
}

}  // namespace
}  // namespace tessel
