#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "braingames/memory/ListInList.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Entity;
}

namespace tessel {

// The manager of SecretSymbols: boards of four, six or nine symbols, all alike but one, and one click
// per board on the odd one. In the intermediate and advanced modes two symbols of the board swap
// places every few seconds. Its game's template holds it switched off; the brain-game frame writes
// the mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the
// mode set.
//
// Symbols are object templates, named by their registered template names; a symbol's tag tells it
// apart from the others, and a click is judged by tags alone.
class SecretSymbols_GM : public platform::Behaviour {
public:
    // Template settings.
    platform::Ref<platform::Entity> mainGame;
    platform::Ref<platform::ui::Text> _Score;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    std::shared_ptr<platform::AudioClip> selectSound;
    std::vector<platform::Ref<platform::Entity>> pos0;
    std::vector<platform::Ref<platform::Entity>> pos1;
    std::vector<platform::Ref<platform::Entity>> pos2;
    std::vector<platform::Ref<platform::Entity>> pos3;
    std::vector<std::string> obj0;
    std::vector<std::string> obj1;
    std::vector<ListInList> obj2;

    int32_t gameMode = 0;
    int32_t level = 0;
    // What the score system reads at the end: right answers, points scored and clicks made.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t add2 = 0;
    int32_t totalNumberClicked = 0;
    bool alternative = false;
    bool readyToCheck = false;
    bool timeToChangePos = false;
    float timer = 0.0f;
    int32_t time = 0;
    std::string spawnedObject;
    std::string spawnedObjectAsAnswer;
    std::vector<platform::Ref<platform::Entity>> allSpawnedObj;
    platform::Ref<platform::AudioSource> audioSource;

    static constexpr float kNextBoardSeconds = 0.5f;
    static constexpr int32_t kRightPoints = 52;
    static constexpr int32_t kStreakStep = 2;

    void CheckAns(platform::Entity* clicked);
    // Builds the board for the mode and level; no board for a mode other than 1, 2 or 3.
    void GenerateObject();
    void Beginner();
    void Intermediate();
    void Advance();
    std::vector<std::string> IntLevel();
    std::vector<std::string> IntLevelLessThan20();
    std::vector<std::string> IntLevelGreaterThan20();
    void DestoryingObj();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

    // The routines started by name: the next board after a short pause, and one swap of two symbols.
    platform::Routine Generator();
    platform::Routine ChangePosition();

protected:
    void Start() override;
    void Update() override;

private:
    // The symbol's time on show before a swap, by mode: the rounded clock reaches it.
    int32_t SwapAtSeconds() const;
    void Choose(std::string common, std::string odd);
    void PlaceBoard(const std::vector<platform::Ref<platform::Entity>>& layout, size_t symbols);
    std::string AnySymbol(const std::vector<std::string>& family) const;
    std::pair<std::string, std::string> TwoSymbols(const std::vector<std::string>& family) const;
    std::pair<size_t, size_t> TwoGroups() const;
    std::string GroupMember(size_t group, size_t member) const;
};

}  // namespace tessel
