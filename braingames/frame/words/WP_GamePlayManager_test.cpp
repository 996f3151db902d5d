/*
 * Plays WordPiece on a scene built in code and checks layout, judging, scoring, the draw and the
 * failure path through the manager's public members. WordPieceBoard writes a generated word table
 * to a temporary folder, starts a device on it and wires up a disabled manager. Play then sets the
 * mode, enables the manager and steps a frame, which has to happen before a round is laid out or
 * answered. Round puts known positions in place of the random draw, and Answer selects pieces by
 * button name and steps frames until the judgement is in.
 */
#include "braingames/frame/words/WP_GamePlayManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "braingames/frame/Timer.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/json/Json.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// At 0.02 s a frame, the 0.1 s selection move lasts about five frames, so tests can look at states
// in the middle of it.
constexpr double kPieceFrame = 1.0 / 50;
constexpr const char* kPieceBlockTemplate = "WordPieceTest/Block";
constexpr const char* kWordBlockTemplate = "WordPieceTest/WordBlock";

// Two letters that name a position, so that no piece is found inside another position's entry.
std::string Code(int position) {
    // Position 28 gives 28 / 26 = 1 and 28 % 26 = 2, hence "bc". The fixed width of two letters
    // keeps codes distinct up to position 675, far beyond the 39 used.
    return {static_cast<char>('a' + position / 26), static_cast<char>('a' + position % 26)};
}

// A word table of 82 categories, every one alike: entries of two pieces up to 22 and of three from 23
// ("g", "h" and "k" before the position's code). Entry 1 is "abcd|efghi" (nine letters), entry 9
// "zyx|wvu" (six) and entry 32 "abcd|efg|hij" (ten), so a round drawn at 1 or 32 has words of known
// length.
std::string FixtureTable() {
    platform::json::Json table = platform::json::Json::array();
    // The heading takes index 0, so category n sits at index n and the table has 82 elements, the
    // count the start-up test looks for in the log.
    table.push_back(platform::json::Json::array({"Heading"}));
    for (int category = 1; category <= 81; ++category) {
        // The caption takes position 0, so words start at 1 and the last lands on 39, equal to
        // kLastEntry.
        platform::json::Json entries = platform::json::Json::array({"Caption " + std::to_string(category)});
        for (int position = 1; position <= 39; ++position) {
            std::string entry = "g" + Code(position) + "|h" + Code(position);
            // Position 28 becomes "gbc|hbc|kbc". A beginner round drawn at 20 takes it as its
            // second word, and the test of pieces inside a longer entry depends on that.
            if (position >= 23) {
                entry += "|k" + Code(position);
            }
            // The fixed entries replace the generated one. Entry 9 is the second word of a
            // beginner round drawn at 1, so that round has words of 9 and 6 letters for the score
            // sums.
            if (position == 1) {
                entry = "abcd|efghi";
            } else if (position == 9) {
                entry = "zyx|wvu";
            } else if (position == 32) {
                entry = "abcd|efg|hij";
            }
            entries.push_back(entry);
        }
        table.push_back(entries);
    }
    return platform::json::Dump(table);
}

// The Image sits on the block itself and the Text two levels down, under Face, so tests read the
// colour from the block and search its children for the letter. No colour is set here, so the ones
// the tests check have to come from the layout.
Entity* LetterBlock(const char* name) {
    Entity* block = Entity::Create(name);
    block->AddComponent<platform::ui::Image>();
    Entity::Create("Face", block);
    Entity::Create("Letter", block->GetChild(0))->AddComponent<platform::ui::Text>();
    return block;
}

// The board of the game: six piece buttons in two rows, each with its letter-row holder, the holder
// of the rebuilt word, the marks and the game's timer, on a device that reads the fixture table.
struct WordPieceBoard {
    WordPieceBoard() {
        // A fixed seed repeats the same draws on each run, so a failure that depends on the draw
        // can be reproduced.
        platform::Random::InitState(58);
        platform::TemplateRegistry::Register(kPieceBlockTemplate, [] { return LetterBlock("Block"); });
        platform::TemplateRegistry::Register(kWordBlockTemplate, [] { return LetterBlock("WordBlock"); });
        root = Entity::Create("WordPiece");
        timer = root->AddComponent<Timer>();
        manager = root->AddComponent<WP_GamePlayManager>();
        // Disabled before a frame has run, so that the game does not start until Play has written
        // the mode.
        manager->SetEnabled(false);
        manager->game = Entity::Create("Board", root);
        manager->game->SetActive(false);
        for (int i = 0; i < WP_GamePlayManager::kButtons; ++i) {
            Entity* button = Entity::Create("Piece" + std::to_string(i), manager->game.Get());
            // i % 3 picks the column and i < 3 the row: button 4 lands at (400, 40). Six different
            // places let the tests tell the homes apart.
            button->SetLocalPosition({400.0f * static_cast<float>(i % 3), i < 3 ? 150.0f : 40.0f, 0.0f});
            button->AddComponent<platform::ui::Button>();
            // The row has to stay the button's first child, because Holder fetches it by index 0.
            // Tags run from sp1 on button 0 to sp6 on button 5.
            Entity::Create("Row", button)->SetTag("sp" + std::to_string(i + 1));
            manager->buttons.emplace_back(button);
        }
        // The three piece templates share one name here, which is enough for letters but not for
        // telling colours apart; the colour test switches to separate names.
        manager->emptyblocks = manager->emptyblocks1 = manager->emptyblocks2 = kPieceBlockTemplate;
        manager->emptyblocks3 = kWordBlockTemplate;
        Entity* word = Entity::Create("CorrectWord", manager->game.Get());
        word->SetTag("correct");
        manager->correctblock = word;
        manager->catagory = Entity::Create("Category", root)->AddComponent<platform::ui::Text>();
        manager->_Score = Entity::Create("Score", root)->AddComponent<platform::ui::Text>();
        manager->rightImg = Entity::Create("Right", root);
        manager->wrongImg = Entity::Create("Wrong", root);
        manager->source = root->AddComponent<platform::AudioSource>();
        manager->click = std::make_shared<platform::AudioClip>("Click", 0.1f);
        manager->scramble = std::make_shared<platform::AudioClip>("Scramble", 0.4f);
    }
    // The mode has to be written before enabling, because the frame that follows starts the game
    // and lays out its first round. A failed ASSERT in a helper like this one returns from the
    // helper, not from the calling test.
    void Play(int mode) {
        manager->gameMode = mode;
        manager->SetEnabled(true);
        device.StepFrames(1, kPieceFrame);
        ASSERT_TRUE(manager->game->ActiveSelf());
    }
    // Lays out the round drawn at these positions, as the mode's draw would.
    void Round(int first, int second = 0) {
        // The current letters have to go first, or they would be counted with the new ones under
        // the same tags. Score and streak are not reset here, so tests can chain rounds.
        manager->DestroyFirstwordclones();
        manager->DestroySecondwordclones();
        manager->DestroyThirdwordclones();
        manager->RandomInter = first;
        if (manager->gameMode == 3) {
            manager->SecondRandomInter = second;
            manager->writeAdvanceText();
        } else {
            manager->writeText();
        }
        // Destroyed letters stay until the frame ends, so one frame passes before a test reads the
        // holders.
        device.StepFrames(1, kPieceFrame);
    }
    // Works because the layout renames a button to the piece it shows. A button the layout left
    // alone still answers to its first name, such as "Piece4"; an unknown name gives null.
    Entity* Button(const std::string& piece) const {
        for (const auto& button : manager->buttons) {
            if (button->Name() == piece) {
                return button.Get();
            }
        }
        return nullptr;
    }
    // Calls the selection handler directly instead of clicking the ui::Button, so the button's
    // interactable state is not consulted on the way.
    void Select(const std::string& piece) {
        Entity* button = Button(piece);
        ASSERT_NE(button, nullptr) << piece;
        manager->ButtonText(button);
    }
    // 0.1 / 0.02 gives 5 frames, and two more leave room for the move to end and the word to be
    // judged: 7 frames, or 0.14 s.
    void AfterTween() {
        device.StepFrames(static_cast<int>(WP_GamePlayManager::kSelectSeconds / kPieceFrame) + 2,
                          kPieceFrame);
    }
    // Selects the pieces in order and waits for the judgement.
    void Answer(const std::vector<std::string>& pieces) {
        // The pieces are selected within one frame, with no wait between them; only the last move
        // is waited for.
        for (const std::string& piece : pieces) {
            Select(piece);
        }
        AfterTween();
    }
    std::vector<std::string> FirstWord() const {
        return manager->gameMode == 3 ? std::vector<std::string>{manager->spt1, manager->spt2, manager->spt3}
                                      : std::vector<std::string>{manager->spt1, manager->spt2};
    }
    std::vector<std::string> SecondWord() const {
        return manager->gameMode == 3 ? std::vector<std::string>{manager->Secondword1, manager->Secondword2,
                                                                 manager->Secondword3}
                                      : std::vector<std::string>{manager->Secondword1, manager->Secondword2};
    }
    // An entity marked for destruction can still be found by tag until the frame ends, so it
    // counts as 0 here.
    static int Live(const std::string& tag) {
        int live = 0;
        for (Entity* entity : platform::FindAllWithTag(tag)) {
            live += entity->IsDestroyPending() ? 0 : 1;
        }
        return live;
    }
    // Joins the letters in child order, so the result also shows whether the blocks were made in
    // reading order.
    static std::string Letters(Entity* holder) {
        std::string letters;
        for (Entity* block : holder->Children()) {
            if (!block->IsDestroyPending()) {
                letters += block->GetComponentInChildren<platform::ui::Text>(true)->GetText();
            }
        }
        return letters;
    }
    Entity* Holder(int button) const { return manager->buttons[static_cast<size_t>(button)]->GetChild(0); }
    std::vector<glm::vec3> Homes() const {
        return {manager->button0, manager->button1, manager->button2,
                manager->button3, manager->button4, manager->button5};
    }
    // Compares x and y with a small tolerance, since a tween may not end on the exact float. A
    // button that is back in place but still not interactable fails too.
    void ExpectButtonsHome() const {
        const std::vector<glm::vec3> homes = Homes();
        for (size_t i = 0; i < homes.size(); ++i) {
            const glm::vec3 at = manager->buttons[i]->Position();
            EXPECT_NEAR(at.x, homes[i].x, 1e-3f) << "button " << i;
            EXPECT_NEAR(at.y, homes[i].y, 1e-3f) << "button " << i;
            EXPECT_TRUE(manager->buttons[i]->GetComponent<platform::ui::Button>()->Interactable()) << i;
        }
    }
    // Matches by clip pointer among the shots the source still lists, so it has to be asked soon
    // after the sound starts.
    bool Played(const std::shared_ptr<platform::AudioClip>& clip) const {
        for (const auto& shot : manager->source->PlayingOneShots()) {
            if (shot.clip == clip) {
                return true;
            }
        }
        return false;
    }

    static platform::testing::TempDir Resources() {
        platform::testing::TempDir dir("word-piece");
        // The file name has to match the manager's itemsName, "Items" by default.
        dir.Write("Items.json", FixtureTable());
        return dir;
    }

    // Declaration order matters: the device takes the folder's path and the scope takes the
    // device's address. The three are ready before the constructor body creates entities, and are
    // destroyed in reverse order after it.
    platform::testing::TempDir resources = Resources();
    platform::Device device{platform::Device::Options{.resourcesDir = resources.Path()}};
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    Timer* timer = nullptr;
    WP_GamePlayManager* manager = nullptr;
};

// Gives each TEST_F a fresh board. Tests that loop over modes use plain TEST and build a board per
// case, so no score or draw carries over from one mode to the next.
class WordPieceTest : public ::testing::Test, public WordPieceBoard {};

TEST(WordPieceGamesTest, EachModeStartsOnItsCategoryWithItsWordsLaidOutOnTheButtons) {
    struct Case {
        int mode;
        int difficulty;
        int named;
        std::vector<bool> lettered;
    };
    // Named buttons are words times pieces: 2 x 2 = 4 for beginner, 3 x 2 = 6 for intermediate and
    // 2 x 3 = 6 for advanced.
    const std::vector<Case> cases = {{1, 25, 4, {true, true, true, true, false, false}},
                                     {2, 35, 6, {true, true, true, true, true, true}},
                                     {3, 45, 6, {true, true, true, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        WordPieceBoard b;
        // The capture has to exist before Play, since the expected lines are logged while the game
        // starts.
        platform::testing::LogCapture log;
        b.Play(c.mode);
        EXPECT_TRUE(log.Contains("82"));
        EXPECT_TRUE(log.ContainsPrefix("itemdata = "));
        EXPECT_GE(b.manager->catagoryNumber, 1);
        EXPECT_LE(b.manager->catagoryNumber, 81);
        EXPECT_EQ(b.manager->catagory->GetText(),
                  "CATEGORY: Caption " + std::to_string(b.manager->catagoryNumber));
        EXPECT_EQ(b.manager->difficultIndex, c.difficulty);
        std::vector<std::string> named;
        for (int i = 0; i < WP_GamePlayManager::kButtons; ++i) {
            const std::string name = b.manager->buttons[static_cast<size_t>(i)]->Name();
            // A name that differs from the one the board gave shows that the layout used this
            // button.
            if (name != "Piece" + std::to_string(i)) {
                named.push_back(name);
            }
            EXPECT_EQ(b.Letters(b.Holder(i)), c.lettered[static_cast<size_t>(i)] ? name : "")
                << "each button shows its own piece";
        }
        EXPECT_EQ(static_cast<int>(named.size()), c.named) << "beginner leaves buttons 4 and 5 as they were";
        std::set<float> places;
        for (const glm::vec3& home : b.Homes()) {
            // Folds a place into one number, so (400, 40) becomes 400040; two buttons sharing a
            // home would shrink the set.
            places.insert(home.x * 1000 + home.y);
        }
        EXPECT_EQ(places.size(), 6u) << "each button's home is its own place";
    }
}

TEST_F(WordPieceTest, TheLayoutsColourTheirPiecesAndTagThemByWord) {
    Play(1);
    Round(2);
    // Block colours: first word red then blue, second grey then red.
    const std::vector<std::pair<int, platform::Color>> beginner = {{0, platform::Color(1, 0, 0, 1)},
                                                                   {1, platform::Color(0, 0, 1, 1)},
                                                                   {2, platform::Color(0.5f, 0.5f, 0.5f, 1)},
                                                                   {3, platform::Color(1, 0, 0, 1)}};
    // One template name per colour, so a block's colour shows which template its piece was built
    // from.
    manager->emptyblocks = "WordPieceTest/Grey";
    manager->emptyblocks1 = "WordPieceTest/Blue";
    manager->emptyblocks2 = "WordPieceTest/Red";
    for (const char* name : {"WordPieceTest/Grey", "WordPieceTest/Blue", "WordPieceTest/Red"}) {
        platform::TemplateRegistry::Register(name, [] { return LetterBlock("Block"); });
    }
    Round(2);
    for (const auto& [button, colour] : beginner) {
        // The last child belongs to the newest layout, whatever else the holder still contains.
        Entity* block = Holder(button)->GetChild(Holder(button)->ChildCount() - 1);
        EXPECT_EQ(block->GetComponent<platform::ui::Image>()->GetColor(), colour) << button;
        EXPECT_EQ(block->GetComponentInChildren<platform::ui::Text>(true)->GetColor(),
                  platform::Color::White());
    }
    // Entry 2 is "gac|hac", two pieces of three letters, which makes six blocks; beginner lays out
    // no third word.
    EXPECT_EQ(Live("Firstwordclones"), 6);
    EXPECT_EQ(Live("Secondwordclones"), 6);
    EXPECT_EQ(Live("Thirdwordclones"), 0);
    // Letters 80 apart from the button's world x.
    Entity* row = Holder(0);
    // Read from the button, because the pieces are shuffled and its place is not fixed. At x = 400
    // the letters would be expected at 400, 480 and 560.
    const float x = manager->buttons[0]->Position().x;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(row->GetChild(row->ChildCount() - 3 + i)->LocalPosition().x,
                        x + 80.0f * static_cast<float>(i));
    }
}

TEST_F(WordPieceTest, BeginnerJudgesPiecesInOrderAndScoresByLettersAndStreak) {
    Play(1);
    Round(1);
    ASSERT_EQ(manager->spt, "abcd|efghi");
    ASSERT_EQ(manager->Secondword, "zyx|wvu");

    Answer({"efghi", "abcd"});
    EXPECT_TRUE(manager->wrongImg->ActiveSelf()) << "pieces in the wrong order";
    EXPECT_EQ(manager->score, 0);
    EXPECT_EQ(manager->totalNumberClicked, 1.0f) << "a judged word counts once, not per piece";
    EXPECT_TRUE(Played(manager->scramble));
    // Answer waited for the move and the judgement; after a wrong word the buttons need a second
    // wait to travel back.
    AfterTween();
    ExpectButtonsHome();

    Answer({"abcd", "efghi"});
    // The earlier wrong word left the multiplier at 1, and "abcdefghi" has 9 letters: 45 + 25 =
    // 70. The 25 equals the difficultIndex expected for beginner.
    EXPECT_EQ(manager->score, 70) << "1 x 9 x 5 + 25";
    EXPECT_TRUE(manager->rightImg->ActiveSelf());
    EXPECT_FALSE(manager->wrongImg->ActiveSelf());
    EXPECT_EQ(manager->_Score->GetText(), "70");
    EXPECT_EQ(Live("Firstwordclones"), 0);
    EXPECT_EQ(Live("Secondwordclones"), 6);
    // No extra wait here: after a right word the buttons have to be home within Answer's own
    // frames.
    ExpectButtonsHome();
    EXPECT_EQ(Letters(manager->correctblock.Get()), "abcdefghi");
    EXPECT_EQ(Live("correctblocks"), 9);

    Answer({"zyx", "wvu"});
    // The streak has raised the multiplier to 2, so the six letters of "zyxwvu" add 60 + 25 = 85
    // to the 70.
    EXPECT_EQ(manager->score, 155) << "+ 2 x 6 x 5 + 25";
    EXPECT_EQ(manager->correct, 2);
    EXPECT_EQ(manager->totalNumberClicked, 3.0f);
    // The cast truncates, so one frame is added to be sure that 0.6 s have passed.
    device.StepFrames(static_cast<int>(0.6 / kPieceFrame) + 1, kPieceFrame);
    EXPECT_EQ(Live("correctblocks"), 0) << "the rebuilt word stays 0.6 s";
}

TEST_F(WordPieceTest, TheNextRoundComesInTheFrameAfterTheLastRightWord) {
    Play(1);
    Round(1);
    Answer({"abcd", "efghi"});
    // Selected without Answer, whose seven frames would run past the moment this test needs to
    // see.
    Select("zyx");
    Select("wvu");
    const size_t drawn = manager->Randomlistcollector.size();
    int frames = 0;
    // Stops in the frame in which the word is judged, when clickcount returns to 0. The limit of
    // 20 keeps a word that is never judged from looping forever.
    while (manager->clickcount != 0 && frames < 20) {
        device.StepFrames(1, kPieceFrame);
        ++frames;
    }
    EXPECT_EQ(manager->Randomlistcollector.size(), drawn)
        << "the last word's letters are gone only at the frame's end";
    device.StepFrames(1, kPieceFrame);
    EXPECT_EQ(manager->Randomlistcollector.size(), drawn + 1);
    EXPECT_EQ(Live("Firstwordclones"), 6);
    EXPECT_GT(Live("correctblocks"), 0) << "the new round comes while the last word still shows";
}

TEST_F(WordPieceTest, PiecesInsideALongerEntryAndAWordRebuiltAgainAreRight) {
    Play(1);
    Round(20);
    ASSERT_EQ(manager->Secondword, "gbc|hbc|kbc");
    // The entry has a third piece, "kbc", but beginner asks for two, so "gbc" followed by "hbc"
    // already counts as the whole word.
    Answer({"gbc", "hbc"});
    EXPECT_EQ(manager->correct, 1) << "two pieces one after the other inside a three-piece entry";
    Answer({"gbc", "hbc"});
    EXPECT_EQ(manager->correct, 2) << "the emptied buttons of a rebuilt word still name its pieces";
    Answer({"Piece4", "Piece5"});
    EXPECT_EQ(manager->correct, 2) << "beginner's spare buttons make a wrong word";
    EXPECT_EQ(manager->consecutiveScore, 1);
}

TEST_F(WordPieceTest, TheMultiplierGrowsToSixOverRightWordsAndFallsBackToOneOnAWrongOne) {
    Play(2);
    std::vector<int> multipliers;
    for (int word = 0; word < 7; ++word) {
        // Answers a word whose letters are still on the board. With three words a round, seven
        // answers run through two full rounds and into a third, and the extra frame below gives
        // the next round time to appear.
        if (Live("Firstwordclones") > 0) {
            Answer(FirstWord());
        } else if (Live("Secondwordclones") > 0) {
            Answer(SecondWord());
        } else {
            Answer({manager->Thirdword1, manager->Thirdword2});
        }
        multipliers.push_back(manager->consecutiveScore);
        device.StepFrames(1, kPieceFrame);
    }
    // The multiplier is recorded after each word: it starts at 1, so the first right word leaves
    // 2, the fifth reaches 6, and later ones stay there.
    EXPECT_EQ(multipliers, (std::vector<int>{2, 3, 4, 5, 6, 6, 6}));
    EXPECT_EQ(manager->correct, 7);
    // The seventh answer already rebuilt this round's first word, but its buttons keep their
    // names, so its pieces can be selected again, now in reverse order and therefore wrong.
    Answer({manager->spt2, manager->spt1});
    EXPECT_EQ(manager->consecutiveScore, 1);
}

TEST_F(WordPieceTest, AdvancedMovesThreePiecesKeepsButtonsClickableAndScoresAtTheTopMultiplier) {
    Play(3);
    Round(33, 23);
    Select(manager->spt1);
    Select(manager->spt2);
    EXPECT_TRUE(Button(manager->spt1)->GetComponent<platform::ui::Button>()->Interactable());
    Select(manager->spt3);
    AfterTween();
    EXPECT_EQ(manager->correct, 1);
    // Four more right words bring the multiplier to 6.
    for (int word = 0; word < 4; ++word) {
        // A fresh layout each time while the streak carries on: one right word before the loop and
        // four in it take the multiplier from 1 to 6.
        Round(33, 23);
        Answer(word % 2 ? FirstWord() : SecondWord());
    }
    ASSERT_EQ(manager->consecutiveScore, 6);
    Round(32, 24);
    ASSERT_EQ(manager->Secondword, "abcd|efg|hij");
    // Taken as a baseline, so the check covers this word alone and not the points of the five
    // before it.
    const int before = manager->score;
    Answer(SecondWord());
    EXPECT_EQ(manager->score - before, 345) << "6 x 10 x 5 + 45";
}

TEST(WordPieceGamesTest, ASelectionDuringTheLastPiecesMoveIsDroppedAndJudgingGoesOn) {
    struct Case {
        int mode;
        int first, second;
    };
    for (const Case& c : std::vector<Case>{{1, 2, 0}, {3, 33, 23}}) {
        SCOPED_TRACE(c.mode);
        WordPieceBoard b;
        b.Play(c.mode);
        b.Round(c.first, c.second);
        std::vector<std::string> word = b.FirstWord();
        for (const std::string& piece : word) {
            b.Select(piece);
        }
        // Sent before a frame has passed, while the last piece is still moving. If it were
        // accepted, it would join the word being judged or stay in the list and spoil the next
        // one.
        b.Select(b.SecondWord()[0]);
        b.AfterTween();
        EXPECT_EQ(b.manager->correct, 1) << "the word's own pieces are judged";
        EXPECT_EQ(b.manager->clickcount, 0);
        EXPECT_TRUE(b.manager->final.empty());
        b.Answer(b.SecondWord());
        EXPECT_EQ(b.manager->correct, 2) << "the next word is judged as usual";
    }
}

TEST(WordPieceGamesTest, UsedUpPositionsStartTheDrawOver) {
    struct Case {
        int mode;
        size_t positions;
    };
    for (const Case& c : std::vector<Case>{{1, 20}, {2, 7}, {3, 8}}) {
        SCOPED_TRACE(c.mode);
        WordPieceBoard b;
        b.Play(c.mode);
        // Play has already drawn one position, so the set starts with it and the loop makes one
        // draw fewer than there are positions.
        std::set<int> drawn = {b.manager->RandomInter};
        for (size_t round = 1; round < c.positions; ++round) {
            c.mode == 1   ? b.manager->firstrandomizer()
            : c.mode == 2 ? b.manager->secondrandomizer()
                          : b.manager->Thirdrandomizer();
            drawn.insert(b.manager->RandomInter);
        }
        EXPECT_EQ(drawn.size(), c.positions) << "no position twice while unused ones are left";
        // One draw more than there are positions. The list has to start over and hold just this
        // draw: one entry, or two in advanced, which draws two positions a round.
        c.mode == 1   ? b.manager->firstrandomizer()
        : c.mode == 2 ? b.manager->secondrandomizer()
                      : b.manager->Thirdrandomizer();
        EXPECT_EQ(b.manager->Randomlistcollector.size(), c.mode == 3 ? 2u : 1u);
    }
}

TEST_F(WordPieceTest, NoRoundIsLaidOutOnceTheTimeIsUp) {
    Play(1);
    Round(1);
    Answer({"abcd", "efghi"});
    // Set while one word is left, so the answer that would normally bring the next round comes
    // after the time is up.
    timer->timeUp = true;
    Answer({"zyx", "wvu"});
    device.StepFrames(3, kPieceFrame);
    EXPECT_FALSE(manager->timerIsRunning);
    // The one entry is from the draw made in Play; Round sets its position without recording it.
    EXPECT_EQ(manager->Randomlistcollector.size(), 1u);
    EXPECT_EQ(Live("Firstwordclones") + Live("Secondwordclones"), 0);
}

TEST(WordPieceGamesTest, AMissingOrMalformedTableEndsTheGameWithItsName) {
    for (const char* table : {"", "not json", "[[\"only a heading\"]]"}) {
        SCOPED_TRACE(table);
        WordPieceBoard b;
        // Chooses between replacing the table and removing its file. Either is done before Play,
        // because the game reads the table when it starts.
        if (*table) {
            b.resources.Write("Items.json", table);
        } else {
            std::filesystem::remove(b.resources / "Items.json");
        }
        platform::testing::LogCapture log;
        // Given a value above zero, so that the 0 checked below has to come from the game ending
        // itself.
        b.timer->timeRemaining = 60;
        b.Play(1);
        bool named = false;
        for (const std::string& line : log.Texts()) {
            // Both texts have to stand in the same log line, so the message names the game
            // together with the table it could not use.
            named = named || (line.find("WordPiece") != std::string::npos &&
                              line.find("\"Items\"") != std::string::npos);
        }
        EXPECT_TRUE(named);
        EXPECT_FALSE(b.manager->timerIsRunning);
        EXPECT_EQ(b.timer->timeRemaining, 0.0f) << "the time runs out at once";
        // The first name is still there, so no round was laid out from the bad table.
        EXPECT_EQ(b.manager->buttons[0]->Name(), "Piece0");
    }
}

}  // namespace
}  // namespace tessel
