#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/json/Json.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

class Timer;

// The manager of WordPiece: words of one category are cut into pieces shown on six shuffled piece
// buttons, and the player rebuilds each word by selecting its pieces in order. Beginner lays out two
// words of two pieces a round, intermediate three, advanced two words of three pieces. Its game's
// template holds it switched off; the brain-game frame writes the mode (1 beginner, 2 intermediate,
// 3 advanced) and then switches it on, so it starts with the mode set. The 60-second timer ends it.
//
// The word table is a text resource: a list of categories, each its caption at position 0 and then
// words written as their pieces joined by "|".
class WP_GamePlayManager : public platform::Behaviour {
public:
    static constexpr int32_t kButtons = 6;
    static constexpr int32_t kLastCategory = 81;
    static constexpr int32_t kLastEntry = 39;
    static constexpr float kSelectSeconds = 0.1f;
    static constexpr float kLetterStep = 80.0f;
    static constexpr float kWordLetterStep = 100.0f;
    static constexpr float kMarkSeconds = 1.0f;

    // Template settings.
    std::string itemsName = "Items";
    platform::Ref<platform::Entity> game;
    platform::Ref<platform::ui::Text> catagory;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    std::vector<platform::Ref<platform::Entity>> buttons;
    // The letter blocks' object templates: those of the pieces take the colour the layout gives them.
    std::string emptyblocks;
    std::string emptyblocks1;
    std::string emptyblocks2;
    std::string emptyblocks3;
    platform::Ref<platform::Entity> correctblock;
    platform::Ref<platform::AudioSource> source;
    std::shared_ptr<platform::AudioClip> click;
    std::shared_ptr<platform::AudioClip> scramble;
    bool timerIsRunning = true;

    int32_t gameMode = 0;
    // What the score system reads at the end: right words, points scored and words judged.
    int32_t correct = 0;
    int32_t score = 0;
    float totalNumberClicked = 0.0f;

    // State.
    int32_t clickcount = 0;
    std::vector<std::string> final;
    int32_t consecutiveScore = 1;
    int32_t difficultIndex = 0;
    int32_t catagoryNumber = 0;
    platform::json::Json itemData;
    int32_t RandomInter = 0;
    int32_t SecondRandomInter = 0;
    std::string Randomstring;
    std::string secondstring;
    std::vector<std::string> Randomlistcollector;
    std::string spt, Secondword, Thirdword;
    std::string spt1, spt2, spt3;
    std::string Secondword1, Secondword2, Secondword3;
    std::string Thirdword1, Thirdword2;
    std::string correctstring;
    glm::vec3 button0{0.0f}, button1{0.0f}, button2{0.0f}, button3{0.0f}, button4{0.0f}, button5{0.0f};
    platform::Ref<Timer> timer;

    void ButtonText(platform::Entity* button);
    void checkanswer();
    void checkAdvanceanswer();
    void firstrandomizer();
    void secondrandomizer();
    void Thirdrandomizer();
    void writeText();
    void writeAdvanceText();
    void Scramble();
    void Reset();
    void resetonincorrect();
    void DestroyFirstwordclones();
    void DestroySecondwordclones();
    void DestroyThirdwordclones();
    platform::Routine Delay();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

    // The colour the layout last gave a block template (white for one it never coloured).
    platform::Color BlockColour(const std::string& blockTemplate) const;

protected:
    void Start() override;
    void Update() override;

private:
    bool ReadItems();
    std::string Entry(int32_t position) const;
    void DrawRound();
    void DrawTwoPieceRound(int32_t lastPosition);
    void Judge(size_t pieces);
    void RightWord(const std::string& group);
    void WrongWord();
    void LetterRow(const std::string& piece, int32_t button, const char* holderTag,
                   const std::string& blockTemplate, const char* groupTag);
    void AssembleWord();
    void NameButton(int32_t button, const std::string& piece);
    void MoveSelected(platform::Entity* button, glm::vec3 to, bool judge);
    void SetClickable(platform::Entity* button, bool clickable);
    void Play(const std::shared_ptr<platform::AudioClip>& clip);
    std::array<glm::vec3*, kButtons> Homes();
    bool RoundLeft() const;
    void EndGame(const std::string& why);

    std::array<platform::Color, 3> m_BlockColours{platform::Color::White(), platform::Color::White(),
                                                  platform::Color::White()};
};

}  // namespace tessel
