/*
 * Runs a game of joining word pieces: entries such as "sun|flower" are cut at the bars, and their
 * pieces are given to buttons and drawn as letter blocks. Start reads the table, draws a category,
 * records where the buttons rest and opens the first round; Update opens the next once no block of
 * a hidden word is left. A press enters through ButtonText, and the slide of the last piece ends
 * in Judge, which leads to RightWord or WrongWord. Part of the state lives on the board itself: a
 * button's name is the piece it stands for, and a group of tagged blocks marks a word not yet
 * found.
 */
#include "braingames/frame/words/WP_GamePlayManager.h"

#include <algorithm>

#include "braingames/frame/GameLookup.h"
#include "braingames/frame/Timer.h"
#include "braingames/frame/ui/AnswerMarks.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace tessel {

namespace {

constexpr const char* kFirstGroup = "Firstwordclones";
constexpr const char* kSecondGroup = "Secondwordclones";
constexpr const char* kThirdGroup = "Thirdwordclones";
constexpr const char* kWordGroup = "correctblocks";
constexpr const char* kWordHolder = "correct";
constexpr float kWordShownSeconds = 0.5f;
constexpr size_t kLoggedItems = 120;

constexpr platform::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
constexpr platform::Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);
constexpr platform::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

// The pieces of an entry; a piece the entry lacks is empty.
std::array<std::string, 3> Pieces(const std::string& entry) {
    std::array<std::string, 3> pieces;
    size_t from = 0;
    for (std::string& piece : pieces) {
        // "sun|flower" gives "sun", "flower" and an empty third piece. After the last piece from
        // lies one past the end, where substr would throw, so the loop stops here. An entry ending
        // in a bar leaves from exactly at the end, which substr allows. Text after a third bar is
        // left out.
        if (from > entry.size()) {
            break;
        }
        const size_t bar = entry.find('|', from);
        piece = entry.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        from = bar == std::string::npos ? entry.size() + 1 : bar + 1;
    }
    return pieces;
}

// A letter block's children each show the letter: on their own text, or on the first text inside them.
void WriteLetter(platform::Entity* block, char letter, const platform::Color* colour) {
    for (platform::Entity* child : block->Children()) {
        auto* text = child->GetComponent<platform::ui::Text>();
        if (!text) {
            text = child->GetComponentInChildren<platform::ui::Text>(true);
        }
        if (text) {
            text->SetText(std::string(1, letter));
            if (colour) {
                text->SetColor(*colour);
            }
        }
    }
}

// A row of letter blocks: copies of the template at the anchor's pose under the holder, `step` apart
// from the anchor's world x along the holder, each tagged and showing its letter; the block and the
// letter take the colours given, or keep the template's.
void PlaceLetters(const std::string& letters, const std::string& blockTemplate, platform::Entity& anchor,
                  platform::Entity& holder, float step, const char* tag, const platform::Color* blockColour,
                  const platform::Color* letterColour) {
    const float x = anchor.Position().x;
    for (size_t i = 0; i < letters.size(); ++i) {
        platform::Entity* block =
            platform::Instantiate(blockTemplate, anchor.Position(), anchor.Rotation(), &holder);
        // A block that cannot be made leaves a gap: the later letters keep their places because
        // the offset counts from i.
        if (!block) {
            continue;
        }
        // Replaces the world position given to Instantiate; the anchor's rotation stays.
        block->SetLocalPosition({x + step * static_cast<float>(i), 0.0f, 0.0f});
        block->SetTag(tag);
        if (auto* image = block->GetComponent<platform::ui::Image>(); image && blockColour) {
            image->SetColor(*blockColour);
        }
        WriteLetter(block, letters[i], letterColour);
    }
}

// Whether a position from `from` to `to` is left whose decimal text is not yet used.
bool AnyUnused(int32_t from, int32_t to, const std::vector<std::string>& used) {
    // Both ends count. The draw loops depend on this test being made first, since they would run
    // for ever with each position used.
    for (int32_t position = from; position <= to; ++position) {
        if (std::find(used.begin(), used.end(), std::to_string(position)) == used.end()) {
            return true;
        }
    }
    return false;
}

void DestroyTagged(const char* tag) {
    for (platform::Entity* block : platform::FindAllWithTag(tag)) {
        platform::Destroy(block);
    }
}

bool Used(const std::vector<std::string>& used, const std::string& text) {
    return std::find(used.begin(), used.end(), text) != used.end();
}

}  // namespace

// ---- Start ----

void WP_GamePlayManager::Start() {
    if (game) {
        game->SetActive(true);
    }
    // Looked up before ReadItems, because a failure there ends the game by running this timer out.
    timer = FindForGame<Timer>(entity());
    if (!ReadItems()) {
        return;
    }
    // Category 0 is never drawn. ReadItems has already made sure that the table reaches
    // kLastCategory.
    catagoryNumber = platform::Random::Range(1, kLastCategory + 1);
    const platform::json::Json& category = itemData[static_cast<size_t>(catagoryNumber)];
    // Checking the types once here lets Entry convert a value to a string later without the
    // conversion throwing.
    if (!category.is_array() || category.size() <= static_cast<size_t>(kLastEntry) ||
        !std::all_of(category.begin(), category.end(), [](const auto& entry) { return entry.is_string(); })) {
        EndGame("category " + std::to_string(catagoryNumber) + " of the word table \"" + itemsName +
                "\" does not hold " + std::to_string(kLastEntry) + " words");
        return;
    }
    if (catagory) {
        // Position 0 holds the category's title, and the rounds draw from position 1 up.
        catagory->SetText("CATEGORY: " + Entry(0));
    }
    // Homes returns pointers to the fields, so the loop fills button0 to button5. It has to run
    // before the first round shuffles the buttons, since both resets send them back to these
    // places.
    std::array<glm::vec3*, kButtons> homes = Homes();
    for (size_t i = 0; i < homes.size() && i < buttons.size(); ++i) {
        if (buttons[i]) {
            *homes[i] = buttons[i]->Position();
        }
    }
    // The mode picks the kind of round and the flat bonus that RightWord adds to the score. A mode
    // outside 1 to 3 draws nothing, here or in DrawRound.
    if (gameMode == 1) {
        firstrandomizer();
        difficultIndex = 25;
    } else if (gameMode == 2) {
        secondrandomizer();
        difficultIndex = 35;
    } else if (gameMode == 3) {
        Thirdrandomizer();
        difficultIndex = 45;
    }
}

bool WP_GamePlayManager::ReadItems() {
    // LetterRow and NameButton index buttons by fixed numbers and rely on this count.
    if (buttons.size() != static_cast<size_t>(kButtons)) {
        EndGame("the board needs " + std::to_string(kButtons) + " piece buttons");
        return false;
    }
    const std::optional<std::string> text = platform::Resources::LoadText(itemsName);
    if (!text) {
        EndGame("the word table \"" + itemsName + "\" is missing");
        return false;
    }
    std::optional<platform::json::Json> read = platform::json::Parse(*text);
    if (!read || !read->is_array() || read->size() <= static_cast<size_t>(kLastCategory)) {
        EndGame("the word table \"" + itemsName + "\" is not a list of " + std::to_string(kLastCategory + 1) +
                " categories");
        return false;
    }
    itemData = std::move(*read);
    platform::Log::Info(std::to_string(itemData.size()));
    const std::string dump = platform::json::Dump(itemData);
    // The log gets at most the first 120 characters of the table, with dots when there is more.
    platform::Log::Info("itemdata = " + dump.substr(0, kLoggedItems) +
                        (dump.size() > kLoggedItems ? "..." : ""));
    return true;
}

// A game without its words cannot be played: the time runs out at once so the results come up.
void WP_GamePlayManager::EndGame(const std::string& why) {
    platform::Log::Error("WordPiece: " + why);
    // Keeps Update from opening a round out of a table that could not be used.
    timerIsRunning = false;
    if (timer) {
        timer->RunOut();
    }
}

std::string WP_GamePlayManager::Entry(int32_t position) const {
    const platform::json::Json& category = itemData[static_cast<size_t>(catagoryNumber)];
    // A position outside the category gives an empty string, which Pieces turns into three empty
    // pieces.
    if (position < 0 || static_cast<size_t>(position) >= category.size()) {
        return {};
    }
    return category[static_cast<size_t>(position)].get<std::string>();
}

std::array<glm::vec3*, WP_GamePlayManager::kButtons> WP_GamePlayManager::Homes() {
    return {&button0, &button1, &button2, &button3, &button4, &button5};
}

// ---- Rounds ----

void WP_GamePlayManager::firstrandomizer() {
    // writeText pairs the drawn position with the entry eight further on, so draws from 1 to 20
    // reach as far as position 28.
    DrawTwoPieceRound(20);
}

void WP_GamePlayManager::secondrandomizer() {
    // Mode 2 also uses the entries 8 and 15 further on. With draws from 1 to 7, the three words
    // come from separate stretches: 1 to 7, 9 to 15 and 16 to 22.
    DrawTwoPieceRound(7);
}

// Every position of the mode used once: the game starts drawing from all of them again rather than
// looking for an unused one for ever.
void WP_GamePlayManager::DrawTwoPieceRound(int32_t lastPosition) {
    if (!AnyUnused(1, lastPosition, Randomlistcollector)) {
        Randomlistcollector.clear();
    }
    // Draws again until the position is new; the check above has left at least one free. Range
    // leaves out its upper bound, hence the + 1.
    do {
        RandomInter = platform::Random::Range(1, lastPosition + 1);
        Randomstring = std::to_string(RandomInter);
    } while (Used(Randomlistcollector, Randomstring));
    Randomlistcollector.push_back(Randomstring);
    writeText();
}

void WP_GamePlayManager::Thirdrandomizer() {
    // The two ranges do not overlap, so one list can record both. The second has eight positions
    // against nine and runs out first: after eight rounds the list is cleared and both ranges are
    // open again.
    if (!AnyUnused(23, 31, Randomlistcollector) || !AnyUnused(32, 39, Randomlistcollector)) {
        Randomlistcollector.clear();
    }
    // If either position is used, both are drawn again.
    do {
        SecondRandomInter = platform::Random::Range(23, 32);
        secondstring = std::to_string(SecondRandomInter);
        RandomInter = platform::Random::Range(32, 40);
        Randomstring = std::to_string(RandomInter);
    } while (Used(Randomlistcollector, Randomstring) || Used(Randomlistcollector, secondstring));
    Randomlistcollector.push_back(Randomstring);
    Randomlistcollector.push_back(secondstring);
    writeAdvanceText();
}

void WP_GamePlayManager::DrawRound() {
    if (gameMode == 1) {
        firstrandomizer();
    } else if (gameMode == 2) {
        secondrandomizer();
    } else if (gameMode == 3) {
        Thirdrandomizer();
    }
}

void WP_GamePlayManager::writeText() {
    // Set before the rows are built, because LetterRow asks BlockColour, which reads them in the
    // order emptyblocks, emptyblocks1, emptyblocks2. Here emptyblocks is grey; writeAdvanceText
    // makes it red.
    m_BlockColours = {kGrey, kBlue, kRed};
    // A draw of 5 makes entry 5 the first word, entry 13 the second and, in mode 2, entry 20 the
    // third.
    Secondword = Entry(RandomInter + 8);
    const auto second = Pieces(Secondword);
    Secondword1 = second[0];
    Secondword2 = second[1];
    // The number in a holder's tag is one more than the button's index: button 2 goes with "sp3".
    // The NameButton calls below must give each piece to the same button as its row.
    LetterRow(Secondword1, 2, "sp3", emptyblocks, kSecondGroup);
    LetterRow(Secondword2, 3, "sp4", emptyblocks2, kSecondGroup);
    spt = Entry(RandomInter);
    const auto first = Pieces(spt);
    spt1 = first[0];
    spt2 = first[1];
    LetterRow(spt1, 0, "sp1", emptyblocks2, kFirstGroup);
    LetterRow(spt2, 1, "sp2", emptyblocks1, kFirstGroup);
    if (gameMode == 2) {
        Thirdword = Entry(RandomInter + 15);
        const auto third = Pieces(Thirdword);
        Thirdword1 = third[0];
        Thirdword2 = third[1];
        LetterRow(Thirdword1, 4, "sp5", emptyblocks, kThirdGroup);
        LetterRow(Thirdword2, 5, "sp6", emptyblocks1, kThirdGroup);
    }
    NameButton(0, spt1);
    NameButton(1, spt2);
    NameButton(2, Secondword1);
    NameButton(3, Secondword2);
    if (gameMode == 2) {
        NameButton(4, Thirdword1);
        NameButton(5, Thirdword2);
    }
    // Comes last because LetterRow places the blocks by where the buttons stand, and until now
    // they stand at their homes.
    Scramble();
}

void WP_GamePlayManager::writeAdvanceText() {
    // Two words of three pieces take up six buttons: 0 to 2 for spt, drawn from positions 23 to
    // 31, and 3 to 5 for Secondword, from 32 to 39.
    m_BlockColours = {kRed, kBlue, kGrey};
    Secondword = Entry(RandomInter);
    const auto second = Pieces(Secondword);
    Secondword1 = second[0];
    Secondword2 = second[1];
    Secondword3 = second[2];
    LetterRow(Secondword1, 3, "sp4", emptyblocks, kSecondGroup);
    LetterRow(Secondword2, 4, "sp5", emptyblocks1, kSecondGroup);
    LetterRow(Secondword3, 5, "sp6", emptyblocks2, kSecondGroup);
    spt = Entry(SecondRandomInter);
    const auto first = Pieces(spt);
    spt1 = first[0];
    spt2 = first[1];
    spt3 = first[2];
    LetterRow(spt1, 0, "sp1", emptyblocks, kFirstGroup);
    LetterRow(spt2, 1, "sp2", emptyblocks1, kFirstGroup);
    LetterRow(spt3, 2, "sp3", emptyblocks2, kFirstGroup);
    NameButton(0, spt1);
    NameButton(1, spt2);
    NameButton(2, spt3);
    NameButton(3, Secondword1);
    NameButton(4, Secondword2);
    NameButton(5, Secondword3);
    Scramble();
}

platform::Color WP_GamePlayManager::BlockColour(const std::string& blockTemplate) const {
    const std::array<const std::string*, 3> templates = {&emptyblocks, &emptyblocks1, &emptyblocks2};
    // The match is by template name, so if two of the fields hold the same name the first one
    // decides the colour.
    for (size_t i = 0; i < templates.size(); ++i) {
        if (*templates[i] == blockTemplate) {
            return m_BlockColours[i];
        }
    }
    return platform::Color::White();
}

void WP_GamePlayManager::LetterRow(const std::string& piece, int32_t button, const char* holderTag,
                                   const std::string& blockTemplate, const char* groupTag) {
    platform::Entity* pieceButton = buttons[static_cast<size_t>(button)].Get();
    platform::Entity* holder = platform::FindWithTag(holderTag);
    // A missing button or holder drops this row of blocks; the other rows of the round are still
    // tried.
    if (!pieceButton || !holder) {
        return;
    }
    const platform::Color colour = BlockColour(blockTemplate);
    const platform::Color white = platform::Color::White();
    PlaceLetters(piece, blockTemplate, *pieceButton, *holder, kLetterStep, groupTag, &colour, &white);
}

void WP_GamePlayManager::NameButton(int32_t button, const std::string& piece) {
    if (platform::Entity* pieceButton = buttons[static_cast<size_t>(button)].Get()) {
        // The name is data here: ButtonText collects it and Judge compares it with the entry, so
        // renaming a button changes the answer it gives.
        pieceButton->SetName(piece);
    }
}

void WP_GamePlayManager::Scramble() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The partner may be the button itself, and then nothing moves. Names stay with their
        // buttons, so the shuffle changes places and not answers.
        const auto j = static_cast<size_t>(platform::Random::Range(0, kButtons));
        platform::Entity* a = buttons[i].Get();
        platform::Entity* b = j < buttons.size() ? buttons[j].Get() : nullptr;
        if (a && b && a != b) {
            const glm::vec3 at = a->Position();
            a->SetPosition(b->Position());
            b->SetPosition(at);
        }
    }
}

// ---- Selections ----

void WP_GamePlayManager::ButtonText(platform::Entity* button) {
    Play(click);
    if (!button) {
        return;
    }
    // final and clickcount grow together, even for presses beyond the last piece, which are
    // recorded but move nothing.
    final.push_back(button->Name());
    clickcount += 1;
    if (gameMode == 3) {
        // Just the third move asks for judging, so the verdict waits until the last piece has
        // arrived.
        if (clickcount == 1) {
            MoveSelected(button, {-500.0f, -200.0f, 0.0f}, false);
        } else if (clickcount == 2) {
            MoveSelected(button, {0.0f, -200.0f, 0.0f}, false);
        } else if (clickcount == 3) {
            MoveSelected(button, {300.0f, -200.0f, 0.0f}, true);
        }
        return;
    }
    if (clickcount == 1) {
        MoveSelected(button, {-200.0f, -200.0f, 0.0f}, false);
        // Held out of play until a reset, so that one piece cannot fill both places.
        SetClickable(button, false);
    } else if (clickcount == 2) {
        MoveSelected(button, {200.0f, -200.0f, 0.0f}, true);
        SetClickable(button, false);
    }
}

void WP_GamePlayManager::MoveSelected(platform::Entity* button, glm::vec3 to, bool judge) {
    // The button may still be gliding home after a wrong word; ending that tween keeps two moves
    // from pulling at it.
    platform::Tweens::Kill(button);
    platform::Tween move = platform::Tweens::LocalMove(button, to, kSelectSeconds);
    if (judge) {
        // The move can finish after this component is gone, so the callback holds a Ref and tests
        // it instead of capturing this.
        platform::Ref<WP_GamePlayManager> self(this);
        move.OnComplete([self] {
            if (!self) {
                return;
            }
            if (self->gameMode == 3) {
                self->checkAdvanceanswer();
            } else {
                self->checkanswer();
            }
        });
    }
}

void WP_GamePlayManager::SetClickable(platform::Entity* button, bool clickable) {
    if (auto* pressable = button->GetComponent<platform::ui::Button>()) {
        pressable->SetInteractable(clickable);
    }
}

// Selections that came in while the last piece was still moving are not part of the word: the first
// two names are judged and the reset drops the rest.
void WP_GamePlayManager::checkanswer() {
    // A reset sets the count to 0, and a move that ends after one has nothing to judge.
    if (clickcount < 2) {
        return;
    }
    Judge(2);
}

void WP_GamePlayManager::checkAdvanceanswer() {
    if (clickcount < 3) {
        return;
    }
    Judge(3);
}

void WP_GamePlayManager::Judge(size_t pieces) {
    // The names are joined again with the bar, so order counts: "sun" then "flower" makes
    // "sun|flower", which the entry contains, while the reverse makes "flower|sun", which it does
    // not. correctstring is the same without bars, "sunflower", for the score and the assembled
    // word.
    std::string candidate;
    correctstring.clear();
    for (size_t i = 0; i < pieces && i < final.size(); ++i) {
        candidate += (i == 0 ? "" : "|") + final[i];
        correctstring += final[i];
    }
    // The words are tried in a fixed order, so a candidate that fits two of them counts for the
    // earlier one. Thirdword is filled in mode 2 alone, hence the mode test on its branch.
    if (Secondword.find(candidate) != std::string::npos) {
        RightWord(kSecondGroup);
    } else if (spt.find(candidate) != std::string::npos) {
        RightWord(kFirstGroup);
    } else if (pieces == 2 && gameMode == 2 && Thirdword.find(candidate) != std::string::npos) {
        RightWord(kThirdGroup);
    } else {
        correctstring.clear();
        WrongWord();
    }
}

void WP_GamePlayManager::RightWord(const std::string& group) {
    // This and the score both read correctstring, which Reset empties, so they have to come before
    // it.
    AssembleWord();
    RightAnswer();
    correct += 1;
    totalNumberClicked += 1;
    // Nine letters in mode 1 earn 1 * 9 * 5 + 25 = 70 with consecutiveScore at 1, and 115 with it
    // at 2. Reset raises the multiplier afterwards, so the gain falls to the next word.
    score += consecutiveScore * static_cast<int32_t>(correctstring.size()) * 5 + difficultIndex;
    Reset();
    // Removing the blocks is what marks the word as found: RoundLeft no longer sees its group.
    if (group == kSecondGroup) {
        DestroySecondwordclones();
    } else if (group == kFirstGroup) {
        DestroyFirstwordclones();
    } else {
        DestroyThirdwordclones();
    }
    StartRoutine("Delay", Delay());
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

void WP_GamePlayManager::AssembleWord() {
    platform::Entity* holder = platform::FindWithTag(kWordHolder);
    // Without the holder or the anchor the word is not shown, but RightWord still scores it.
    if (!holder || !correctblock) {
        return;
    }
    PlaceLetters(correctstring, emptyblocks3, *correctblock, *holder, kWordLetterStep, kWordGroup, nullptr,
                 nullptr);
}

void WP_GamePlayManager::WrongWord() {
    WrongAnswer();
    // A wrong word counts as an attempt here and leaves correct as it was.
    totalNumberClicked += 1;
    resetonincorrect();
    Play(scramble);
}

// Puts the buttons back at once in their unshuffled places, where the next round's letter rows
// expect them.
void WP_GamePlayManager::Reset() {
    std::array<glm::vec3*, kButtons> homes = Homes();
    for (size_t i = 0; i < buttons.size() && i < homes.size(); ++i) {
        if (platform::Entity* button = buttons[i].Get()) {
            // A tween still running would carry the button off again after SetPosition.
            platform::Tweens::Kill(button);
            button->SetPosition(*homes[i]);
            SetClickable(button, true);
        }
    }
    // The multiplier climbs by one per right word and stops at 6.
    if (consecutiveScore <= 5) {
        consecutiveScore += 1;
    }
    correctstring.clear();
    final.clear();
    clickcount = 0;
}

// Unlike Reset, this lets the buttons glide home and drops the multiplier to 1. The letter blocks
// are left alone, so the same round goes on.
void WP_GamePlayManager::resetonincorrect() {
    std::array<glm::vec3*, kButtons> homes = Homes();
    for (size_t i = 0; i < buttons.size() && i < homes.size(); ++i) {
        if (platform::Entity* button = buttons[i].Get()) {
            platform::Tweens::Kill(button);
            platform::Tweens::Move(button, *homes[i], kSelectSeconds).SetEase(platform::Ease::OutBounce);
            SetClickable(button, true);
        }
    }
    correctstring.clear();
    final.clear();
    clickcount = 0;
    consecutiveScore = 1;
}

void WP_GamePlayManager::DestroyFirstwordclones() {
    DestroyTagged(kFirstGroup);
}

void WP_GamePlayManager::DestroySecondwordclones() {
    DestroyTagged(kSecondGroup);
}

void WP_GamePlayManager::DestroyThirdwordclones() {
    DestroyTagged(kThirdGroup);
}

// Leaves the assembled word on view for kSelectSeconds and half a second more. Its blocks carry a
// tag of their own that RoundLeft does not ask about, so the next round need not wait for them.
platform::Routine WP_GamePlayManager::Delay() {
    co_await platform::WaitForSeconds(kSelectSeconds);
    co_await platform::WaitForSeconds(kWordShownSeconds);
    DestroyTagged(kWordGroup);
}

void WP_GamePlayManager::RightAnswer() {
    ShowAnswerMark(
        *this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); }, kMarkSeconds);
}

void WP_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(
        *this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); }, kMarkSeconds);
}

void WP_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void WP_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

// ---- Frames ----

// Asked every frame: the first block found of any group answers, without listing them all.
bool WP_GamePlayManager::RoundLeft() const {
    // The third group is asked about in mode 2 alone, the mode in which writeText builds it.
    return platform::FindWithTag(kFirstGroup) || platform::FindWithTag(kSecondGroup) ||
           (gameMode == 2 && platform::FindWithTag(kThirdGroup));
}

void WP_GamePlayManager::Update() {
    // Tested first, so that no new round opens once the time is up, even if the last word has just
    // been found.
    if (timer && timer->timeUp) {
        timerIsRunning = false;
        return;
    }
    // Nothing announces the end of a round: the missing blocks bring on the next draw, in the same
    // mode as before.
    if (timerIsRunning && !RoundLeft()) {
        DrawRound();
    }
}

void WP_GamePlayManager::Play(const std::shared_ptr<platform::AudioClip>& clip) {
    if (source && clip) {
        source->PlayOneShot(clip);
    }
}

}  // namespace tessel
