/*
 * Runs the rounds of a word game in which an English word is asked and cubes offer translations.
 * Start reads the dictionary, builds english and words, and schedules Starter, which picks the
 * round's settings by mode and level and has Language place the cubes. Check judges a click, and
 * when the round ends it cleans the board and schedules Starter again. The lists in words match
 * english by index, so an entry must be removed from all of them together. The answer is such an
 * index, and a cube's name is compared with it.
 */
#include "braingames/frame/words/WW_GamePlayManager.h"

#include <array>
#include <charconv>

#include "braingames/frame/GameLookup.h"
#include "braingames/frame/Timer.h"
#include "braingames/frame/ui/AnswerMarks.h"
#include "braingames/frame/words/WW_GameObject.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

using C = Country;

// What a cube says of its language when it names it in place of a flag.
constexpr std::array<const char*, WW_GamePlayManager::kLanguages> kLanguageNames = {
    "French", "German", "Italian", "Spanish", "Portuguese"};

// Accepts a text only if the whole of it is a number that fits: "12" gives 12, while "12a", an
// empty text or an overflow gives nothing.
std::optional<int32_t> WholeNumber(const std::string& text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional<int32_t>(number)
                                                                    : std::nullopt;
}

}  // namespace

void WW_GamePlayManager::Start() {
    if (!ReadDictionary()) {
        return;
    }
    GenerateEnglishWords();
    GenerateOtherWords();
    if (game) {
        game->SetActive(true);
    }
    Invoke("Starter", kFirstRoundSeconds, [this] { Starter(); });
}

// A missing or malformed dictionary ends the game cleanly rather than leaving an empty board for the
// rest of the minute: the game's time runs out at once.
void WW_GamePlayManager::EndGame(const std::string& why) {
    platform::Log::Error("WorldlyWords: " + why);
    if (Timer* timer = FindForGame<Timer>(entity())) {
        timer->RunOut();
    }
}

bool WW_GamePlayManager::ReadDictionary() {
    const std::optional<std::string> text = platform::Resources::LoadText(dictionaryName);
    if (!text) {
        EndGame("the dictionary \"" + dictionaryName + "\" is missing");
        return false;
    }
    std::optional<platform::json::OrderedJson> read = platform::json::ParseOrdered(*text);
    if (!read) {
        EndGame("the dictionary \"" + dictionaryName + "\" is not JSON");
        return false;
    }
    parsed = std::move(*read);
    const platform::json::OrderedJson* section = Section();
    if (!section || section->size() < static_cast<size_t>(kLanguages) || !(*section)[0].is_object() ||
        (*section)[0].empty()) {
        EndGame("the dictionary \"" + dictionaryName + "\" has no five language tables for mode " +
                std::to_string(gameMode));
        return false;
    }
    // Translations are found by position, so a table shorter than the English list would leave
    // words without a partner. A longer table is accepted.
    for (int32_t table = 0; table < kLanguages; ++table) {
        if (!(*section)[static_cast<size_t>(table)].is_object() ||
            (*section)[static_cast<size_t>(table)].size() < (*section)[0].size()) {
            EndGame("the dictionary \"" + dictionaryName + "\" has a short table " + std::to_string(table));
            return false;
        }
    }
    return true;
}

const platform::json::OrderedJson* WW_GamePlayManager::Section() const {
    const auto at = static_cast<size_t>(gameMode - 1);
    // Modes count from 1 and sections from 0, so mode 3 reads parsed[2]. Mode 0, the value before
    // one is set, gives null.
    return parsed.is_array() && gameMode >= 1 && at < parsed.size() && parsed[at].is_array() ? &parsed[at]
                                                                                             : nullptr;
}

void WW_GamePlayManager::GenerateEnglishWords() {
    if (const platform::json::OrderedJson* section = Section()) {
        // Table 0 is the French one, but its keys are the English words. They are appended, so the
        // list must be empty beforehand or words would appear twice.
        for (const auto& [word, translation] : (*section)[0].items()) {
            english.push_back(word);
        }
    }
}

void WW_GamePlayManager::GenerateOtherWords() {
    words.clear();
    const platform::json::OrderedJson* section = Section();
    if (!section) {
        return;
    }
    for (const auto& table : *section) {
        WorldWordsList list;
        for (const auto& [word, translation] : table.items()) {
            // A translation that is not a string still takes up an entry, or every later word of
            // this language would shift by one against english.
            list.values.push_back(translation.is_string() ? translation.get<std::string>() : std::string());
        }
        words.push_back(std::move(list));
    }
}

// ---- Rounds ----

void WW_GamePlayManager::Starter() {
    // Every word of the mode answered: the game goes on with the whole list again.
    if (english.empty()) {
        GenerateEnglishWords();
        GenerateOtherWords();
        if (english.empty()) {
            return;
        }
    }
    if (gameMode == 2) {
        Intermediate();
    } else if (gameMode == 1) {
        Beginner();
    } else {
        Advance();
    }
    // Right cubes use up languages as they are placed, so the wrong cubes draw from this full
    // copy, which has to be taken before Language runs.
    _languages = languages;
    Language();
    readyToCheck = true;
}

void WW_GamePlayManager::SetRound(float wait, int32_t right, int32_t cubes,
                                  std::vector<Country> roundLanguages) {
    hideIncorrectChoiceInterval = wait;
    numberOfCorrect = right;
    // There can be no more cubes than slots, because the numbers put in a below index postions.
    numberOfChoices = std::min(cubes, static_cast<int32_t>(postions.size()));
    languages = std::move(roundLanguages);
    a.clear();
    for (int32_t slot = 0; slot < numberOfChoices; ++slot) {
        a.push_back(slot);
    }
}

// The level counts completed rounds, so a wrong answer repeats the same settings. Level 5, for
// example, gives one right cube among four, with 2.1 seconds before a wrong cube starts to fade.
void WW_GamePlayManager::Beginner() {
    const std::vector<Country> spanishFrench = {C::spanish, C::french};
    if (level == 0) {
        SetRound(2.1f, 1, 2, {C::french});
    } else if (level == 1) {
        SetRound(2.1f, 1, 3, {C::french});
    } else if (level <= 3) {
        SetRound(2.1f, 1, 3, {C::spanish});
    } else if (level == 4) {
        SetRound(2.1f, 1, 3, spanishFrench);
    } else if (level <= 14) {
        SetRound(2.1f, 1, 4, spanishFrench);
    } else if (level <= 31) {
        SetRound(2.9f, 1, 4, spanishFrench);
    } else {
        SetRound(2.9f, 1, 5, spanishFrench);
    }
}

// A round needs at least as many languages as right cubes, since each right cube takes one out: at
// levels 0 and 1 two right cubes share two languages, so both appear.
void WW_GamePlayManager::Intermediate() {
    const std::vector<Country> three = {C::french, C::spanish, C::italian};
    const std::vector<Country> four = {C::french, C::italian, C::spanish, C::portuguese};
    if (level <= 1) {
        SetRound(3.1f, 2, 3, {C::italian, C::spanish});
    } else if (level <= 7) {
        SetRound(3.1f, 2, 4, three);
    } else if (level <= 19) {
        SetRound(3.1f, 2, 5, three);
    } else if (level == 20) {
        SetRound(3.1f, 2, 5, four);
    } else {
        SetRound(3.1f, 2, 6, four);
    }
}

void WW_GamePlayManager::Advance() {
    const std::vector<Country> all = {C::french, C::italian, C::spanish, C::portuguese, C::german};
    if (level <= 3) {
        SetRound(3.1f, 2, 4, all);
    } else if (level <= 9) {
        SetRound(3.1f, 3, 5, all);
    } else {
        SetRound(3.8f, 3, 5, all);
    }
}

void WW_GamePlayManager::Language() {
    answer = platform::Random::Range(0, static_cast<int32_t>(english.size()));
    if (questionText) {
        questionText->SetText(english[static_cast<size_t>(answer)]);
    }
    for (int32_t i = 0; i < numberOfCorrect; ++i) {
        ObjectGenerator(true, 0);
    }
    for (int32_t i = 0; i < numberOfChoices - numberOfCorrect; ++i) {
        ObjectGenerator(false, i);
    }
}

void WW_GamePlayManager::ObjectGenerator(bool right, int32_t wrongNumber) {
    std::vector<Country>& from = right ? languages : _languages;
    if (a.empty() || from.empty()) {
        return;
    }
    const auto k = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(a.size())));
    platform::Entity* slot = postions[static_cast<size_t>(a[k])].Get();
    a.erase(a.begin() + static_cast<std::ptrdiff_t>(k));
    const auto u = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(from.size())));
    const auto language = static_cast<size_t>(from[u]);
    if (right) {
        languages.erase(languages.begin() + static_cast<std::ptrdiff_t>(u));
    }
    const std::vector<std::string>& values = words[language].values;
    int32_t shown = answer;
    if (!right) {
        // Wrong cubes take the words after the answer: with 60 words and answer 10 they show 11,
        // 12 and so on. Past the end the cube's own number is used, so answer 59 gives 0 for the
        // first wrong cube. In a nearly used-up list that fallback can be the answer itself, and
        // Check then accepts the cube, as it goes by the name.
        lang = answer + wrongNumber + 1 < static_cast<int32_t>(values.size()) ? answer + wrongNumber + 1
                                                                              : wrongNumber;
        shown = lang;
    }
    if (!slot) {
        return;
    }
    platform::Entity* cube = platform::Instantiate(cubePrefab, slot->Position(), glm::quat(1, 0, 0, 0));
    if (!cube) {
        return;
    }
    cube->SetParent(slot);
    cube->SetLocalScale(cube->LocalScale() * (mainGame ? mainGame->LocalScale().x : 1.0f));
    cube->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (cube->ChildCount() > 1) {
        if (auto* flag = cube->GetChild(1)->GetComponent<platform::SpriteRenderer>()) {
            flag->SetSprite(flags[language]);
        } else if (auto* name = cube->GetChild(1)->GetComponent<platform::TextMesh>()) {
            name->SetText(kLanguageNames[language]);
        }
    }
    if (cube->ChildCount() > 0) {
        if (auto* word = cube->GetChild(0)->GetComponent<platform::TextMesh>()) {
            // With very few words left the fallback can lie past the end, as with number 1 in a
            // list of one word; the cube then stays blank.
            word->SetText(shown >= 0 && shown < static_cast<int32_t>(values.size())
                              ? values[static_cast<size_t>(shown)]
                              : std::string());
        }
    }
    if (auto* renderer = cube->GetComponent<platform::MeshRenderer>(); renderer && mats[language]) {
        renderer->SetSharedMaterial(mats[language]);
    }
    // Check reads this name back to judge the cube, so it has to be the index of the word shown.
    cube->SetName(std::to_string(shown));
    if (auto* object = cube->GetComponent<WW_GameObject>()) {
        object->isGameAns = right;
        object->hideIncorrectChoiceInterval = hideIncorrectChoiceInterval;
    }
}

// ---- Clicks ----

void WW_GamePlayManager::Check(platform::Entity* cube) {
    if (!readyToCheck || !cube) {
        return;
    }
    totalNumberClicked += 1;
    // A name that is no number never equals the answer and so counts as wrong. One wrong click
    // ends the round: the word, the level and the points already earned stay, but the bonus for
    // rounds in a row is lost.
    if (WholeNumber(cube->Name()) != answer) {
        count = 0;
        WrongAnswer();
        Cleaner();
        Invoke("Starter", kNextRoundSeconds, [this] { Starter(); });
        addx = 0;
        return;
    }
    platform::Destroy(cube);
    count += 1;
    correct += 1;
    PartialScore();
    if (count < numberOfCorrect) {
        return;
    }
    count = 0;
    // The same index goes from every list, which keeps words and english aligned for the next
    // draw.
    english.erase(english.begin() + answer);
    for (WorldWordsList& list : words) {
        if (answer < static_cast<int32_t>(list.values.size())) {
            list.values.erase(list.values.begin() + answer);
        }
    }
    // Until Starter sets this again, further clicks are neither judged nor counted.
    readyToCheck = false;
    level += 1;
    ScoreCalculation();
    RightAnswer();
    Cleaner();
    Invoke("Starter", kNextRoundSeconds, [this] { Starter(); });
}

void WW_GamePlayManager::PartialScore() {
    score += gameMode == 2 ? 20 : gameMode == 3 ? 30 : 0;
    ShowScore();
}

// Comes on top of the PartialScore points for each right cube. In mode 2 a first round with two
// right cubes gives 40 + 110 = 150, and the next gives 160 because addx has grown by 10. In mode 3
// correct counts over the whole game, and once it has reached 3 a completed round sets a flat
// bonus of 100 for the next one.
void WW_GamePlayManager::ScoreCalculation() {
    if (gameMode == 1) {
        score += 80 + addx;
        addx += 5;
    } else {
        score += 110 + addx;
        if (gameMode == 2) {
            addx += 10;
        } else if (correct >= 3) {
            addx = 100;
        }
    }
    ShowScore();
}

void WW_GamePlayManager::ShowScore() {
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

void WW_GamePlayManager::Cleaner() {
    languages.clear();
    _languages.clear();
    lang = 0;
    for (const auto& slot : postions) {
        if (!slot) {
            continue;
        }
        // Loops over a copy, so destroying cubes cannot disturb the list being walked.
        for (platform::Entity* cube : std::vector<platform::Entity*>(slot->Children())) {
            platform::Destroy(cube);
        }
    }
}

void WW_GamePlayManager::RightAnswer() {
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void WW_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void WW_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void WW_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
