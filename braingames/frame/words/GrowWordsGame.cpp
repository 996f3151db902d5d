/*
 * Splits a comma-separated list into entries over several frames, draws a hidden word and judges
 * the rows a player spells from its scrambled letters. Start launches the ParseLines routine,
 * which ends by choosing and showing the first word. After that a press enters through
 * SelectedOption, and a full row goes to JudgeRow, which schedules either ResetQuestion, for a
 * longer row from the same word, or Nextword, for a new round. currentAnswerIndex, final and
 * m_RowJudged carry the row between these calls and are reset together. Currentrowcount sets both
 * the length a row must reach and the number of slots opened for it.
 */
#include "braingames/frame/words/GrowWordsGame.h"

#include <algorithm>
#include <cctype>

#include "braingames/frame/words/WordData.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Image.h"

namespace tessel {

namespace {

constexpr const char* kGrowLetterTag = "TEXTS";
constexpr const char* kGrowCanvasTag = "Canvas";
constexpr const char* kGrowCopyTag = "Cloned";
constexpr char kGrowEmptySlot = '_';

// The starting values of one mode: how many of optionsWordList are shown, the points per letter of
// a right row, and the longest row before the round moves on.
struct GrowModeSetUp {
    int32_t buttons;
    int32_t difficulty;
    int32_t rowLimit;
};

constexpr std::array<GrowModeSetUp, 3> kGrowModeSetUps = {{{4, 50, 4}, {5, 45, 5}, {5, 60, 5}}};

void ShowLetter(const platform::Ref<WordData>& data, bool shown) {
    if (data) {
        data->entity()->SetActive(shown);
    }
}

}  // namespace

void GrowWordsGame::Start() {
    if (game) {
        game->SetActive(true);
    }
    for (int32_t mode : Modes()) {
        SetUpMode(mode);
    }
    // A text set by the template wins even when it is empty: the resource is not tried then, and
    // the check below ends the game.
    if (!wordListText) {
        wordListText = platform::Resources::LoadText(wordListName);
    }
    if (!wordListText || wordListText->empty()) {
        NoWord("the word list \"" + wordListName + "\" is missing or empty");
        return;
    }
    SplitWordList(*wordListText);
    StartRoutine("ParseLines", ParseLines());
}

void GrowWordsGame::SetUpMode(int32_t mode) {
    // Modes count from 1 and the table from 0. A mode outside 1 to 3 leaves the buttons and limits
    // as they are.
    if (mode < 1 || mode > static_cast<int32_t>(kGrowModeSetUps.size())) {
        return;
    }
    const GrowModeSetUp& setUp = kGrowModeSetUps[static_cast<size_t>(mode - 1)];
    for (size_t i = 0; i < optionsWordList.size(); ++i) {
        ShowLetter(optionsWordList[i], static_cast<int32_t>(i) < setUp.buttons);
    }
    DifficultyIndex = setUp.difficulty;
    allowedrowcount = setUp.rowLimit;
}

// Commas alone separate the entries: spaces and line breaks are part of them.
void GrowWordsGame::SplitWordList(const std::string& text) {
    lines.clear();
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        // Empty stretches are kept: "cat,dog," gives "cat", "dog" and an empty entry, which
        // ParseEntry stores nowhere under the default lengths.
        lines.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) {
            break;
        }
        from = comma + 1;
    }
    totalLines = static_cast<int32_t>(lines.size());
}

// Files the entries and then opens the first round. The length tables are emptied first but words
// is not, so entries it already holds stay in the dictionary.
platform::Routine GrowWordsGame::ParseLines() {
    longWords.clear();
    fourletters.clear();
    fiveletters.clear();
    Sixletters.clear();
    Sevemletters.clear();
    // Keeps the divisor of the remainder below above zero.
    const int32_t perFrame = std::max(1, numToParseBeforeYield);
    words.reserve(words.size() + lines.size());
    m_WordSet.Reserve(words.size() + lines.size());
    for (currLine = 0; currLine < totalLines; ++currLine) {
        ParseEntry(lines[static_cast<size_t>(currLine)]);
        // At 10000 per frame the pauses fall after entries 0, 10000, 20000 and so on, so the first
        // comes right after the first entry.
        if (currLine % perFrame == 0) {
            co_await platform::NextFrame();
        }
    }
    // This sets len, which ShowButtons needs, so it has to run first.
    displayer();
    ShowSlots(Currentrowcount);
    ShowButtons(static_cast<int32_t>(len.size()));
}

// The length is that of the raw entry in bytes, so " cat" with its space is filed among the
// four-letter words. An entry of wordLengthMax characters, 7 by default, lands in longWords, in
// its length table and in the dictionary.
void GrowWordsGame::ParseEntry(const std::string& entry) {
    const auto length = static_cast<int32_t>(entry.size());
    if (length == wordLengthMax) {
        longWords.push_back(entry);
    }
    if (std::vector<std::string>* table = WordTable(length)) {
        table->push_back(entry);
    }
    if (length >= wordLengthMin && length <= wordLengthMax) {
        words.push_back(entry);
        // Adds the new entry at once, which spreads the cost of the set over the parsing instead
        // of leaving it to the first judged row.
        SyncWordSet();
    }
}

std::vector<std::string>* GrowWordsGame::WordTable(int32_t length) {
    switch (length) {
        case 4:
            return &fourletters;
        case 5:
            return &fiveletters;
        case 6:
            return &Sixletters;
        case 7:
            return &Sevemletters;
        default:
            return nullptr;
    }
}

bool GrowWordsGame::IsWord(const std::string& row) const {
    // words is public and may have changed since the last entry was parsed, so the set catches up
    // before the lookup.
    SyncWordSet();
    return m_WordSet.Contains(words, row);
}

// The template may fill or clear the list itself: the set follows whatever it holds now.
void GrowWordsGame::SyncWordSet() const {
    // A list shorter than the count already added has been cut or cleared. The set was built from
    // indices into the old list, so it starts again from nothing.
    if (m_WordsInSet > words.size()) {
        m_WordSet.Clear();
        m_WordsInSet = 0;
    }
    // Goes on from the first entry not yet added: with 10 in the set and 12 in the list, entries
    // 10 and 11 go in.
    for (; m_WordsInSet < words.size(); ++m_WordsInSet) {
        m_WordSet.Add(words, static_cast<uint32_t>(m_WordsInSet));
    }
}

// ---- Words ----

void GrowWordsGame::displayer() {
    // This moves places on the board, not letters: ShowWord later writes the word into texts in
    // spelling order.
    Scramble();
    std::vector<std::string>* table = nullptr;
    int32_t length = 0;
    for (int32_t mode : Modes()) {
        // A row limit of 0 keeps the mode's own.
        int32_t rowLimit = 0;
        // Words get longer as Round rises. In mode 2, rounds 1 to 3 draw five letters under the
        // set-up's row limit of 5; from round 4 on the word has six letters and the limit becomes
        // 6.
        if (mode == 1) {
            length = Round <= 2 ? 4 : 5;
            rowLimit = Round <= 2 ? 0 : 5;
        } else if (mode == 2) {
            length = Round <= 3 ? 5 : 6;
            rowLimit = Round <= 3 ? 0 : 6;
        } else if (mode == 3) {
            length = Round <= 2 ? 5 : Round == 3 ? 6 : 7;
            rowLimit = length;
        } else {
            continue;
        }
        table = WordTable(length);
        if (rowLimit > 0) {
            allowedrowcount = rowLimit;
        }
    }
    if (!table) {
        NoWord("no mode is set");
        return;
    }
    if (table->empty()) {
        NoWord("the word list has no word of " + std::to_string(length) + " letters");
        return;
    }
    // The first entry of a list is never drawn, unless it is the only one.
    const auto count = static_cast<int32_t>(table->size());
    // Range leaves out its upper bound, so five entries give an index from 1 to 4.
    const int32_t index = count == 1 ? 0 : platform::Random::Range(1, count);
    ShowWord((*table)[static_cast<size_t>(index)]);
}

void GrowWordsGame::ShowWord(const std::string& word) {
    len = word;
    // Wipes the tail that a longer earlier word would leave. wordsArray takes at most 12 letters,
    // while len keeps the word just as the list has it.
    wordsArray.fill('\0');
    for (size_t i = 0; i < word.size() && i < wordsArray.size(); ++i) {
        // toupper is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        wordsArray[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])));
        if (i < texts.size() && texts[i]) {
            texts[i]->SetWord(wordsArray[i]);
        }
    }
}

void GrowWordsGame::Scramble() {
    Play(scramble);
    ScramblesTexts.clear();
    for (platform::Entity* letter : platform::FindAllWithTag(kGrowLetterTag)) {
        // Hidden letters stay out of the shuffle, so a visible one is not traded into an unused
        // place.
        if (letter->ActiveInHierarchy()) {
            ScramblesTexts.push_back(letter);
        }
    }
    const auto n = static_cast<int32_t>(ScramblesTexts.size());
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = platform::Random::Range(0, n);
        platform::Entity* a = ScramblesTexts[static_cast<size_t>(i)];
        platform::Entity* b = ScramblesTexts[static_cast<size_t>(j)];
        if (a == b) {
            continue;
        }
        // Beside each other under one parent, their local places are swapped: the same move, without
        // the round trip through world space that would nudge them off the row's exact height.
        if (a->Parent() == b->Parent()) {
            const glm::vec3 at = a->LocalPosition();
            a->SetLocalPosition(b->LocalPosition());
            b->SetLocalPosition(at);
        } else {
            const glm::vec3 at = a->Position();
            a->SetPosition(b->Position());
            b->SetPosition(at);
        }
    }
}

std::string GrowWordsGame::GetWord(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(words.size())) {
        platform::Log::Error("GrowWords: no word at " + std::to_string(index));
        return {};
    }
    return words[static_cast<size_t>(index)];
}

std::string GrowWordsGame::GetLongWord(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(longWords.size())) {
        platform::Log::Error("GrowWords: no long word at " + std::to_string(index));
        return {};
    }
    return longWords[static_cast<size_t>(index)];
}

// ---- Rows ----

void GrowWordsGame::SelectedOption(WordData* option) {
    Play(click);
    // A judged row waits for its next row or round: a letter now would be judged a second time.
    if (!option || m_RowJudged) {
        return;
    }
    if (Round < 6) {
        PlaceLetter(option);
    }
    // The index counts filled places, so equality means the row is full: the third press judges a
    // row of three.
    if (currentAnswerIndex == Currentrowcount) {
        JudgeRow();
    }
}

// Hides the pressed button so that its letter serves once per row; ResetQuestion or Nextword
// brings it back. A missing slot still uses up its place, but final gains no letter from it.
void GrowWordsGame::PlaceLetter(WordData* option) {
    if (currentAnswerIndex < 0 || currentAnswerIndex >= static_cast<int32_t>(answerWordList.size())) {
        return;
    }
    option->entity()->SetActive(false);
    const platform::Ref<WordData>& slot = answerWordList[static_cast<size_t>(currentAnswerIndex)];
    if (slot) {
        slot->SetWord(option->wordValue);
        final += slot->wordValue;
    }
    currentAnswerIndex += 1;
}

void GrowWordsGame::JudgeRow() {
    // Held through the wait that follows. ResetQuestion and Nextword clear it as their last step,
    // once the slots are empty again.
    m_RowJudged = true;
    if (Round < 6 && IsWord(final)) {
        // Uses the length just spelled and the streak before it, so it comes before both counters
        // rise. With DifficultyIndex 50, a first row of three earns 50 * 3 + 5 * 1 = 155 and a
        // following row of four 50 * 4 + 5 * 2 = 210.
        const int32_t points = DifficultyIndex * Currentrowcount + 5 * (Streakbonus + 1);
        Streakbonus += 1;
        Currentrowcount += 1;
        ShowRight();
        ScoreRightRow(points);
        // The copy takes the row's present place and letters, so it is made before RaiseRow moves
        // the holder and before the delayed reset blanks the slots.
        CopyFoundRow();
        // Currentrowcount is already the next row's length. With a limit of 4, a found row of
        // three makes it 4 and the word goes on; a found row of four makes it 5 and the round is
        // over.
        if (Currentrowcount > allowedrowcount) {
            StartRoutine("DelayNextword", DelayNextword());
        } else {
            StartRoutine("DelayReset", DelayReset());
        }
        RaiseRow();
        return;
    }
    // One wrong row ends the round: Nextword follows, with no second try at the same word.
    Streakbonus = 0;
    ShowWrong();
    ScoreWrongRow();
    StartRoutine("DelayNextword", DelayNextword());
}

void GrowWordsGame::CopyFoundRow() {
    if (!AnswerHolder || answerHolderTemplate.empty()) {
        return;
    }
    platform::Entity* canvas = platform::FindWithTag(kGrowCanvasTag);
    platform::Entity* copy = platform::Instantiate(answerHolderTemplate, canvas);
    if (!copy) {
        return;
    }
    copy->SetPositionAndRotation(AnswerHolder->Position(), AnswerHolder->Rotation());
    copy->SetTag(kGrowCopyTag);
    for (int i = 0; i < copy->ChildCount(); ++i) {
        platform::Entity* tile = copy->GetChild(i);
        if (auto* image = tile->GetComponent<platform::ui::Image>()) {
            image->SetSprite(Greentile);
        }
        if (static_cast<size_t>(i) < answerWordList.size() && answerWordList[static_cast<size_t>(i)]) {
            const WordData& slot = *answerWordList[static_cast<size_t>(i)];
            // Slots beyond the found row are still hidden here, so the copy of a three-letter row
            // shows three tiles.
            tile->SetActive(slot.entity()->ActiveInHierarchy());
            if (auto* letter = tile->GetComponentInChildren<platform::ui::Text>(true)) {
                letter->SetText(std::string(1, slot.wordValue));
            }
        }
    }
}

void GrowWordsGame::RaiseRow() {
    if (!AnswerHolder) {
        return;
    }
    // The background takes its height from the answer row, not from its own, which keeps the two
    // level. From kRowHome at -20 the row climbs to 86 and then to 192.
    const float height = AnswerHolder->LocalPosition().y + kRowRise;
    if (yellowBg) {
        SetRowHeight(yellowBg.Get(), height);
    }
    SetRowHeight(AnswerHolder.Get(), height);
}

void GrowWordsGame::SetRowHeight(platform::Entity* row, float height) {
    glm::vec3 at = row->LocalPosition();
    at.y = height;
    row->SetLocalPosition(at);
}

platform::Routine GrowWordsGame::DelayNextword() {
    co_await platform::WaitForSeconds(kRowSeconds);
    Nextword();
}

platform::Routine GrowWordsGame::DelayReset() {
    co_await platform::WaitForSeconds(kRowSeconds);
    ResetQuestion();
}

// Clears the board for another row from the same word. JudgeRow has already raised
// Currentrowcount, so one more slot opens than the last row had.
void GrowWordsGame::ResetQuestion() {
    Play(clear);
    ClearMarks();
    for (int32_t i = 0; i < Currentrowcount && i < static_cast<int32_t>(answerWordList.size()); ++i) {
        if (const platform::Ref<WordData>& slot = answerWordList[static_cast<size_t>(i)]) {
            slot->entity()->SetActive(true);
            slot->SetWord(kGrowEmptySlot);
        }
    }
    for (int32_t i = 0; i < static_cast<int32_t>(len.size()) && i < static_cast<int32_t>(texts.size()); ++i) {
        ShowLetter(texts[static_cast<size_t>(i)], true);
    }
    currentAnswerIndex = 0;
    final.clear();
    m_RowJudged = false;
}

void GrowWordsGame::Nextword() {
    // Raised first because displayer picks the word's length by Round.
    Round += 1;
    ClearMarks();
    // RaiseRow adds to the current height, so without this return a new round would begin where
    // the last one stopped.
    if (AnswerHolder) {
        SetRowHeight(AnswerHolder.Get(), kRowHome);
    }
    if (yellowBg) {
        SetRowHeight(yellowBg.Get(), kRowHome);
    }
    for (platform::Entity* copy : platform::FindAllWithTag(kGrowCopyTag)) {
        platform::Destroy(copy);
    }
    Currentrowcount = kFirstRowLength;
    displayer();
    ShowSlots(Currentrowcount);
    ShowButtons(static_cast<int32_t>(len.size()));
    currentAnswerIndex = 0;
    final.clear();
    m_RowJudged = false;
}

// The first `count` answer slots show an underscore; the rest are hidden.
void GrowWordsGame::ShowSlots(int32_t count) {
    for (size_t i = 0; i < answerWordList.size(); ++i) {
        if (const platform::Ref<WordData>& slot = answerWordList[i]) {
            slot->SetWord(kGrowEmptySlot);
            slot->entity()->SetActive(static_cast<int32_t>(i) < count);
        }
    }
}

void GrowWordsGame::ShowButtons(int32_t count) {
    for (size_t i = 0; i < texts.size(); ++i) {
        ShowLetter(texts[i], static_cast<int32_t>(i) < count);
    }
}

void GrowWordsGame::Update() {
    ShowFrame();
}

void GrowWordsGame::Play(const std::shared_ptr<platform::AudioClip>& clip) {
    if (source && clip) {
        source->PlayOneShot(clip);
    }
}

void GrowWordsGame::NoWord(const std::string& why) {
    platform::Log::Error("GrowWords: " + why);
    EndGame();
}

}  // namespace tessel
