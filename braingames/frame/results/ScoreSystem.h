#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
    enum class End {
        Timer,               // once, when the timer's time is up and its end not yet consumed
        NonTimer,            // once, when the manager raised the non-timer end
        TimerEveryFrame,     // the scoring step in every frame while the time is up
        NonTimerEveryFrame,  // the scoring step in every frame while the non-timer end is raised
        None,                // the game's own end calls the scoring step
    };
    // How the accuracy and the right-answers text count the answers.
    enum class Answers {
        WholeClicks,     // per integer click, the percentage cut toward zero
        FloatClicks,     // per float click, in floating point
        RoundsAnswered,  // per round answered (`outOf`), cut toward zero
        PairsFound,      // per pair found: every pair found is right
        FixedRounds,     // right answers out of `Steps::rounds`, cut toward zero
    };
    enum class Reaction {
        PerClick,           // the minute over the clicks
        MeanRoundTime,      // the manager's own mean time, kept under the click count's name
        MeanOfAnswerTimes,  // the mean of the manager's answer times
        FinalTime,          // the manager's final reaction time
    };
    enum class Request { AtStartWhenLoggedIn, OnEveryEnable, None };
    enum class Locks {
        Both,        // shows and hides both badges by the best score
        UnlockOnly,  // only opens modes; the scene's badges stand until then
        None,
    };
    enum class Scoring {
        Full,            // points, curve, hand-off and texts
        MusicAndPoints,  // the music stops and the points count; nothing is shown or sent
    };

    // The steps in which a member departs from the plain score system.
    struct Steps {
        Request request = Request::AtStartWhenLoggedIn;
        Locks locks = Locks::Both;
        Scoring scoring = Scoring::Full;
        // The curve's maximum is at least everyone's best score, and no marker runs on it.
        bool curveUpToTopScore = false;
        // The score system starts the marker's route run itself rather than asking the marker.
        bool startsMarkerRun = false;
        bool findsOnWake = false;
        int32_t rounds = 0;  // for Answers::FixedRounds
    };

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
    Steps steps{};

    static constexpr std::array<int32_t, 4> kStandardBands{3, 7, 15, 31};
    // Whether the member keeps a timer: every member whose end is not the manager's own flag.
    constexpr bool UsesTimer() const { return end != End::NonTimer && end != End::NonTimerEveryFrame; }
    // Whether a marker travels the result curve: not for members that only count points, nor for a
    // curve that follows everyone's best.
    constexpr bool RunsMarker() const { return steps.scoring == Scoring::Full && !steps.curveUpToTopScore; }
};

// What a score system reads of its game's manager at the end.
struct GameCounters {
    int32_t correct = 0;
    int32_t score = 0;
    bool floatClicks = false;
    int32_t wholeClicks = 0;
    float clicks = 0.0f;
    int32_t outOf = 0;
    float finalReactionTime = 0.0f;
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

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    virtual void FindManager() = 0;
    virtual GameCounters ReadCounters() const = 0;
    // Adds the manager's answer times into its own reaction total and turns that into their mean;
    // nothing when the manager keeps no answer times or recorded none.
    virtual std::optional<float> MeanOfAnswerTimes() { return std::nullopt; }

private:
    void FindObjects();
    void AskForBestScores(Main* main);
    void UpdateModeLocks(Main* main);
    void OpenModes(Main* main);
    void CheckEndTrigger();
    float CurveMaximum() const;
    void RunMarker();
    void AwardPoints(int32_t correct);
    std::optional<int32_t> WholeAnswers(const GameCounters& counters) const;
    std::string Denominator(const GameCounters& counters) const;
    void LogNoValue(const char* what, const char* value) const;

    const ScoreSystemMember& m_Member;
};

// The score system over one game manager type, which keeps the counters `correct`, `score` and
// `totalNumberClicked` (an integer, or a float) and, in some games, `outOf`, the answer times
// `reactions` with their mean `reaction`, or `finalReactionTime`.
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
        if constexpr (requires(const Manager& m) { m.finalReactionTime; }) {
            counters.finalReactionTime = manager->finalReactionTime;
        }
        return counters;
    }

    std::optional<float> MeanOfAnswerTimes() override {
        if constexpr (requires(Manager & m) {
                          m.reactions;
                          m.reaction;
                      }) {
            Manager* manager = gameManager.Get();
            if (!manager) {
                return std::nullopt;
            }
            for (float time : manager->reactions) {
                manager->reaction += time;
            }
            if (manager->reactions.empty()) {
                return std::nullopt;
            }
            manager->reaction /= static_cast<float>(manager->reactions.size());
            return manager->reaction;
        } else {
            return std::nullopt;
        }
    }
};

// A member of the score-system table whose game id sits in the field `gameId`.
template <typename Manager, const ScoreSystemMember& kMember>
class ScoreSystemWithGameId : public ScoreSystemOf<Manager> {
public:
    int32_t gameId = kMember.gameId;

    ScoreSystemWithGameId() : ScoreSystemOf<Manager>(kMember) {}
    int32_t GameId() const override { return gameId; }
};

}  // namespace tessel
