#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

// The manager of GearsAndGrooves. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
// Each turn deals one gear and two to four grooves, one of which has the gear's profile; a clicked
// groove slides to the centre, the gear slides into it and its animation shows how far it gets in.
class GG_GamePlayManager : public platform::Behaviour {
public:
    // What the difficulty table gives for a mode and a count of right answers: the range of gear
    // indices (both ends included), how many grooves show and the series of the gear animations.
    struct Difficulty {
        int32_t first = 0;
        int32_t last = 0;
        int32_t grooves = 0;
        int32_t series = 0;
    };
    // How a clicked groove ends: the gear's animation states with the wait after each, and whether
    // the answer is right. `listed` is false for a profile pattern the verdict table has no row for.
    struct Verdict {
        std::vector<std::pair<std::string, float>> states;
        bool right = false;
        bool listed = true;
    };

    platform::Ref<platform::Entity> main;
    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t level = 1;
    int32_t gameLevel = 1;
    int32_t add1 = 205;
    int32_t add2 = 255;
    int32_t add3 = 320;
    int32_t score = 0;
    bool isRight = false;
    platform::Ref<platform::ui::Text> _score;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    int32_t gameMode = 0;
    platform::Ref<platform::Animator> anim;
    // Object templates by name, paired by index: groove i fits gear i.
    std::vector<std::string> gears;
    std::vector<std::string> grooves;
    std::array<platform::Ref<platform::Entity>, 4> instantiatedobjs;
    std::vector<platform::Ref<platform::Entity>> spawn;
    platform::Ref<platform::Entity> gearSpawn;
    platform::Ref<platform::Entity> ans;
    platform::Ref<platform::Entity> holder;
    platform::Ref<platform::Entity> movePoint;
    platform::Ref<platform::Entity> centerPoint;
    platform::Ref<platform::Entity> moveObj;
    int32_t a = 0;
    int32_t b = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t ansNum = 0;
    int32_t gridNum = 0;
    std::array<int32_t, 5> value{};
    std::array<int32_t, 5> ansValue{};
    std::array<int32_t, 5> r{};
    std::array<int32_t, 5> s{};
    float lerptime = 1.0f;
    float currentLerpTime = 0.0f;
    bool firstMove = false;
    bool ani = false;
    bool checkers = false;

    static std::optional<Difficulty> DifficultyFor(int32_t mode, int32_t correctAnswers);
    static Verdict Judge(int32_t series, int32_t equalEntries, const std::array<int32_t, 5>& gear,
                         const std::array<int32_t, 5>& groove);

    void Starter();
    void Check(platform::Entity* groove);
    platform::Routine MovePos();
    void CallMovePosition();
    void ClearObjs();
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

    // The series of the animations of the gear on show.
    int32_t Series() const { return m_Series; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Entity* Spawn(const std::string& templateName, platform::Entity* at);
    void ShowVerdictOutcome(bool right);

    int32_t m_Series = 2;
    // Later steps that find the gear in place after the verdict end without one.
    bool m_VerdictGiven = false;
};

}  // namespace tessel
