#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "braingames/frame/words/WordSet.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

class WordData;

// The play of GrowWords, shared by its manager and by the older board that keeps its own score: the
// letters of a hidden word on scrambled buttons, rows spelled from them that grow by a letter with
// every word of the list found, and five rounds. What the two differ in (where the mode comes from,
// the counters, the marks and the end) the subclasses give.
class GrowWordsGame : public platform::Behaviour {
public:
    static constexpr int32_t kLastRound = 5;
    static constexpr float kRowSeconds = 0.1f;
    static constexpr float kRowRise = 106.0f;
    static constexpr float kRowHome = -20.0f;
    static constexpr int32_t kFirstRowLength = 3;

    // Template settings.
    std::string wordListName = "grow_words_en";
    // The list's text; read from `wordListName` at start when the template leaves it empty.
    std::optional<std::string> wordListText;
    int32_t numToParseBeforeYield = 10000;
    int32_t wordLengthMin = 3;
    int32_t wordLengthMax = 7;
    std::vector<std::string> words;
    std::vector<platform::Ref<WordData>> texts;
    std::vector<platform::Ref<WordData>> optionsWordList;
    std::vector<platform::Ref<WordData>> answerWordList;
    platform::Ref<platform::Entity> AnswerHolder;
    // The object template a found row's copy is made from: the row's look with one child per slot.
    std::string answerHolderTemplate;
    platform::Ref<platform::Entity> yellowBg;
    platform::SpritePtr Greentile;
    platform::Ref<platform::Entity> game;
    platform::Ref<platform::AudioSource> source;
    std::shared_ptr<platform::AudioClip> scramble;
    std::shared_ptr<platform::AudioClip> click;
    std::shared_ptr<platform::AudioClip> clear;
    int32_t Round = 1;
    int32_t Currentrowcount = kFirstRowLength;

    // State.
    int32_t DifficultyIndex = 0;
    int32_t allowedrowcount = 0;
    int32_t Streakbonus = 0;
    int32_t currentAnswerIndex = 0;
    std::string final;
    std::string len;
    std::array<char, 12> wordsArray{};
    std::vector<std::string> lines;
    int32_t totalLines = 0;
    int32_t currLine = 0;
    std::vector<std::string> fourletters;
    std::vector<std::string> fiveletters;
    std::vector<std::string> Sixletters;
    std::vector<std::string> Sevemletters;
    std::vector<std::string> longWords;
    std::vector<platform::Entity*> ScramblesTexts;
    std::vector<platform::Entity*> clones;

    void SelectedOption(WordData* option);
    platform::Routine ParseLines();
    void displayer();
    void Scramble();
    void Nextword();
    void ResetQuestion();
    platform::Routine DelayNextword();
    platform::Routine DelayReset();

    // Sorts one entry of the list into the length lists and the dictionary.
    void ParseEntry(const std::string& entry);
    // Whether the row spelled so far is a word of the list.
    bool IsWord(const std::string& row) const;

    const std::vector<std::string>& GetWords() const { return words; }
    const std::vector<std::string>& GetLongWords() const { return longWords; }
    // Out of range: logged, and an empty word.
    std::string GetWord(int32_t index) const;
    std::string GetLongWord(int32_t index) const;

protected:
    void Start() override;
    void Update() override;

    // The modes whose set-up and word table apply, in order (the last one's choice stands).
    virtual std::vector<int32_t> Modes() const = 0;
    // A right row worth `points`; a wrong row.
    virtual void ScoreRightRow(int32_t points) = 0;
    virtual void ScoreWrongRow() = 0;
    virtual void ShowRight() = 0;
    virtual void ShowWrong() = 0;
    // Called as every new row or round begins.
    virtual void ClearMarks() {}
    virtual void ShowFrame() = 0;
    // No word can be chosen: the game ends rather than waiting for ever.
    virtual void EndGame() = 0;

private:
    void SetUpMode(int32_t mode);
    void SplitWordList(const std::string& text);
    std::vector<std::string>* WordTable(int32_t mode);
    void ShowWord(const std::string& word);
    void PlaceLetter(WordData* option);
    void JudgeRow();
    void CopyFoundRow();
    void RaiseRow();
    void ShowSlots(int32_t count);
    void ShowButtons(int32_t count);
    void SetRowHeight(platform::Entity* row, float height);
    void Play(const std::shared_ptr<platform::AudioClip>& clip);
    void NoWord(const std::string& why);
    void SyncWordSet() const;

    // The dictionary as a set beside its ordered list, brought up to date when the list grew.
    mutable WordSet m_WordSet;
    mutable size_t m_WordsInSet = 0;
    bool m_RowJudged = false;
};

}  // namespace tessel
