#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "braingames/frame/GameLookup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace varnesse {
class Bezier;
class SoundManager;
}  // namespace varnesse

namespace tessel {

class Main;
class Timer;

// The values in which the score systems of the brain games differ.
struct ScoreSystemMember {
    enum class End { Timer, NonTimer };
    // How the accuracy and the right-answers text count the answers.
    enum class Answers {
        WholeClicks,     // per integer click, the percentage cut toward zero
        FloatClicks,     // per float click, in floating point
        TenRounds,       // right answers out of ten rounds
        RoundsAnswered,  // per round answered (`outOf`), cut toward zero
    };
    enum class Reaction { PerClick, MeanRoundTime };

    const char* prefix;
    int32_t gameId;
    int32_t intermediateUnlock;  // T1
    int32_t advancedUnlock;      // T2
    // The fewest right answers that give 1, 2, 3 and 4 points.
    std::array<int32_t, 4> bandStarts;
    float curveMaximum;
    End end;
    Answers answers = Answers::WholeClicks;
    Reaction reaction = Reaction::PerClick;
    // Asks for the best scores whenever the scene's holder exists, logged in or not; does nothing at
    // all in a frame without it; counts no clicks without a debug line.
    bool worksWithoutLogin = false;

    static constexpr std::array<int32_t, 4> kStandardBands{3, 7, 15, 31};
};

// What a score system reads of its game's manager at the end.
struct GameCounters {
    int32_t correct = 0;
    int32_t score = 0;
    bool floatClicks = false;
    int32_t wholeClicks = 0;
    float clicks = 0.0f;
    int32_t outOf = 0;
};

// The score system of a brain game: asks for the user's best scores when the game starts, locks the
// intermediate and advanced modes of the menu by the best score, and at the game's end turns the
// manager's counters into category points, fills the results panel and hands the score over once.
class ScoreSystem : public platform::Behaviour {
public:
    float curveScore = 0.0f;
    platform::Ref<platform::Entity> lockInt;
    platform::Ref<platform::Entity> lockAdv;
    platform::Ref<platform::Entity> intUnlock;  // reached through its collider
    platform::Ref<platform::Entity> advUnlock;
    platform::Ref<platform::ui::Image> mImage;
    int32_t points = 0;
    float accuracy = 0.0f;
    float reaction = 0.0f;
    platform::Ref<platform::TextMesh> accuracyText;
    platform::Ref<platform::TextMesh> reactionText;
    platform::Ref<platform::TextMesh> correctText;
    platform::Ref<platform::TextMesh> bestScoreText;
    platform::Ref<platform::ui::Slider> mSlider;
    platform::Ref<Timer> timer;
    platform::Ref<varnesse::SoundManager> sm;
    platform::Ref<varnesse::Bezier> bezier;

    const ScoreSystemMember& Member() const { return m_Member; }
    virtual int32_t GameId() const = 0;

    // The inner steps.
    void ScoringSystem();
    void CurveScoreConverter(float score);
    float Accuracy();
    float Reaction();

protected:
    explicit ScoreSystem(const ScoreSystemMember& member) : m_Member(member) {}

    void Start() override;
    void Update() override;

    virtual void FindManager() = 0;
    virtual GameCounters ReadCounters() const = 0;

private:
    void UpdateModeLocks(Main* main);
    void CheckEndTrigger();
    void AwardPoints(int32_t correct);
    std::string Denominator(const GameCounters& counters) const;

    const ScoreSystemMember& m_Member;
};

// The score system over one game manager type, which keeps the counters `correct`, `score` and
// `totalNumberClicked` (an integer, or a float) and, in one game, `outOf`.
template <typename Manager>
class ScoreSystemOf : public ScoreSystem {
public:
    platform::Ref<Manager> gameManager;

protected:
    using ScoreSystem::ScoreSystem;

    void FindManager() override { gameManager = FindForGame<Manager>(entity()); }

    GameCounters ReadCounters() const override {
        GameCounters counters;
        const Manager* manager = gameManager.Get();
        if (!manager) {
            return counters;
        }
        counters.correct = manager->correct;
        counters.score = manager->score;
        if constexpr (std::is_floating_point_v<decltype(manager->totalNumberClicked)>) {
            counters.floatClicks = true;
            counters.clicks = manager->totalNumberClicked;
        } else {
            counters.wholeClicks = manager->totalNumberClicked;
            counters.clicks = static_cast<float>(manager->totalNumberClicked);
        }
        if constexpr (requires(const Manager& m) { m.outOf; }) {
            counters.outOf = manager->outOf;
        }
        return counters;
    }
};

}  // namespace tessel
