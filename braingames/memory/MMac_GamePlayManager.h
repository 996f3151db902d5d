#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioClip;
class AudioSource;
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

class UIManager;

// The manager of MemMachine. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
// A display shows one to four numbered objects for 3 s; then one object at a time is asked about,
// YES if its number was among them, NO if not. The countdown stands still while a question is open.
class MMac_GamePlayManager : public platform::Behaviour {
public:
    // What a display shows for a mode and a count of right displays.
    struct Display {
        int32_t objects = 0;
        int32_t questions = 0;
        int32_t first = 0;  // template range [first, end)
        int32_t end = 0;
        int32_t positions = 0;  // which position set: 2, 3 or 4
    };
    static constexpr int32_t kEmpty = 50;

    // The score system reads `correct`, `totalNumberClicked`, `score` and `reactions`, and writes the
    // mean of the answer times into `reaction`.
    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t cort = 0;
    int32_t cortNum = 0;
    int32_t level = 1;
    float reaction = 0.0f;
    int32_t add1 = 118;
    int32_t add2 = 73;
    int32_t add3 = 126;
    int32_t score = 0;
    bool isRight = false;
    platform::Ref<platform::ui::Text> _Score;
    platform::AudioSource* audioSource = nullptr;
    std::shared_ptr<platform::AudioClip> selectSound;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    platform::Ref<platform::Entity> game;
    int32_t gameMode = 0;
    platform::Ref<UIManager> uiman;
    platform::Ref<platform::Animator> ani;
    // The numbered objects' templates by name.
    std::vector<std::string> gameObjs;
    std::array<platform::Ref<platform::Entity>, 4> instantiatedObj;
    std::vector<platform::Ref<platform::Entity>> spawnPos2;
    std::vector<platform::Ref<platform::Entity>> spawnPos3;
    std::vector<platform::Ref<platform::Entity>> spawnPos4;
    std::vector<platform::Ref<platform::Entity>> spawn;
    std::array<int32_t, 4> value{};
    std::array<int32_t, 5> obj{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    std::array<int32_t, 5> zobj{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    platform::Ref<platform::Entity> ans;
    platform::Ref<platform::Entity> ansSpawn;
    platform::Ref<platform::Entity> yesBtn;
    platform::Ref<platform::Entity> noBtn;
    platform::Ref<platform::Entity> instant;
    platform::Ref<platform::Entity> yesMainBtn;
    platform::Ref<platform::Entity> noMainBtn;
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int32_t s = 0;
    int32_t z1 = 0;
    int32_t randomNum1 = 0;
    int32_t randomNum2 = 0;
    int32_t objNum = 0;
    std::string YN;
    bool match = false;
    bool corrects = false;
    std::vector<float> reactions;
    float timeTaken = 0.0f;
    bool isReadyToCalculateTime = false;

    static Display DisplayFor(int32_t mode, int32_t rightDisplays);
    // The number an object shows in its first child text.
    static int32_t NumberOf(const platform::Entity& object);

    void Starter();
    void AnswerGen();
    void YesAns() { Answer("YES"); }
    void NoAns() { Answer("NO"); }
    void ScoreCalculation();
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

    // Whether a question waits for its answer.
    bool QuestionOpen() const { return m_QuestionOpen; }

protected:
    void Start() override;
    void Update() override;

private:
    void Answer(const std::string& given);
    void HoldCountdown(bool held);
    platform::Entity* Show(int32_t templateIndex, platform::Entity* at);
    void ShowButtons(bool shown);

    bool m_QuestionOpen = false;
};

}  // namespace tessel
