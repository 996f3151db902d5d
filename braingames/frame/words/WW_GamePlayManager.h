#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/json/Json.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

// The languages of the dictionary's tables, in their order.
enum class Country : int32_t { french = 0, german = 1, italian = 2, spanish = 3, portuguese = 4 };

// One language's words, aligned by position with the English words of the mode.
struct WorldWordsList {
    std::vector<std::string> values;
};

// The manager of WorldlyWords: an English word is asked and cubes show words in other languages; the
// player touches every cube that is a translation of it. Wrong cubes fade away one after another. Its
// game's template holds it switched off; the brain-game frame writes the mode (1 beginner, 2
// intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
//
// The dictionary is a text resource: one section per mode, each five tables in `Country` order keyed
// by the English words, read by position.
class WW_GamePlayManager : public platform::Behaviour {
public:
    static constexpr int32_t kLanguages = 5;
    static constexpr int32_t kSlots = 6;
    static constexpr float kFirstRoundSeconds = 0.5f;
    static constexpr float kNextRoundSeconds = 0.5f;

    // Template settings.
    std::string dictionaryName = "ww_dictionary_en";
    platform::Ref<platform::Entity> game;
    platform::Ref<platform::Entity> mainGame;
    platform::Ref<platform::ui::Text> questionText;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    std::string cubePrefab;
    std::vector<platform::Ref<platform::Entity>> postions;
    std::array<platform::SpritePtr, kLanguages> flags{};
    std::array<std::shared_ptr<platform::Material>, kLanguages> mats{};
    std::vector<std::string> english;

    int32_t gameMode = 0;
    platform::json::OrderedJson parsed;
    std::vector<WorldWordsList> words;
    int32_t level = 0;
    int32_t answer = 0;
    int32_t numberOfCorrect = 0;
    int32_t numberOfChoices = 0;
    float hideIncorrectChoiceInterval = 0.0f;
    std::vector<int32_t> a;
    std::vector<Country> languages;
    std::vector<Country> _languages;
    int32_t count = 0;
    int32_t lang = 0;
    bool readyToCheck = false;
    // What the score system reads at the end: right cubes, points scored and clicks judged.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t addx = 0;
    int32_t totalNumberClicked = 0;

    void Starter();
    void Beginner();
    void Intermediate();
    void Advance();
    void Language();
    void ObjectGenerator(bool right, int32_t wrongNumber);
    void Check(platform::Entity* cube);
    void GenerateEnglishWords();
    void GenerateOtherWords();
    void PartialScore();
    void ScoreCalculation();
    void Cleaner();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

protected:
    void Start() override;

private:
    bool ReadDictionary();
    const platform::json::OrderedJson* Section() const;
    void SetRound(float wait, int32_t right, int32_t cubes, std::vector<Country> roundLanguages);
    void ShowScore();
    void EndGame(const std::string& why);
};

}  // namespace tessel
