/*
 * Watches for the end of a game and turns its counters into points, a sent score, result texts and
 * the marker's run. The settings in m_Member choose how the end is recognised, which answers count
 * and which steps run, so a change here can reach games with other settings. Update goes through
 * the mode locks and then the end check, which calls ScoringSystem; Accuracy and Reaction read the
 * counters again for themselves. Main can be absent or logged out, and each path has to allow for
 * that.
 */
#include "braingames/frame/results/ScoreSystem.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "braingames/frame/Timer.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/results/Bezier.h"
#include "braingames/frame/results/ResultNumbers.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "platform/log/Log.h"
#include "platform/math/Rounding.h"
#include "platform/physics/Collider.h"

namespace tessel {
namespace {

// Any missing link counts as logged out. A true result also proves that main is not null, and
// callers rely on that when they dereference it.
bool LoggedIn(const Main* main) {
    return main && main->Web && main->Web->login;
}

void SetShown(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// A mode button takes clicks through its collider.
void SetClickable(const platform::Ref<platform::Entity>& button, bool clickable) {
    if (!button) {
        return;
    }
    if (auto* collider = button->GetComponent<platform::Collider>()) {
        collider->SetEnabled(clickable);
    }
}

void SetText(const platform::Ref<platform::TextMesh>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void ScoreSystem::Awake() {
    // The lookup runs exactly once, either here or in Start, depending on the same setting.
    if (m_Member.steps.findsOnWake) {
        FindObjects();
    }
}

void ScoreSystem::OnEnable() {
    // Main is passed on unchecked because AskForBestScores accepts null.
    if (m_Member.steps.request == ScoreSystemMember::Request::OnEveryEnable) {
        AskForBestScores(Main::Instance());
    }
}

void ScoreSystem::Start() {
    if (!m_Member.steps.findsOnWake) {
        FindObjects();
    }
    if (m_Member.steps.request != ScoreSystemMember::Request::AtStartWhenLoggedIn) {
        return;
    }
    Main* main = Main::Instance();
    // A game that works without login needs only Main to exist; others need a logged-in user
    // before asking.
    if (m_Member.worksWithoutLogin ? main != nullptr : LoggedIn(main)) {
        AskForBestScores(main);
    }
}

void ScoreSystem::FindObjects() {
    FindManager();
    if (m_Member.UsesTimer()) {
        timer = FindForGame<Timer>(entity());
    }
    sm = platform::FindFirst<varnesse::SoundManager>();
}

void ScoreSystem::AskForBestScores(Main* main) {
    if (main && main->ScoreSender) {
        main->ScoreSender->GetHighScores(GameId());
    }
}

void ScoreSystem::Update() {
    Main* main = Main::Instance();
    // Such a game does nothing until Main exists, not even the end check. Other games carry on
    // with null, which the lock steps test for themselves.
    if (m_Member.worksWithoutLogin && !main) {
        return;
    }
    switch (m_Member.steps.locks) {
        case ScoreSystemMember::Locks::Both:
            UpdateModeLocks(main);
            break;
        case ScoreSystemMember::Locks::UnlockOnly:
            OpenModes(main);
            break;
        case ScoreSystemMember::Locks::None:
            break;
    }
    CheckEndTrigger();
}

void ScoreSystem::UpdateModeLocks(Main* main) {
    // Without a sender the best score counts as 0.
    const int32_t best = main && main->ScoreSender ? main->ScoreSender->userHighScore : 0;
    if (LoggedIn(main) && best >= m_Member.intermediateUnlock) {
        SetShown(lockInt, false);
        SetClickable(intUnlock, true);
        // Asked only once the intermediate mode is open. With thresholds of 100 and 200, a best of
        // 150 opens the first and locks the second.
        const bool advancedOpen = best >= m_Member.advancedUnlock;
        SetShown(lockAdv, !advancedOpen);
        SetClickable(advUnlock, advancedOpen);
    } else {
        SetShown(lockInt, true);
        SetShown(lockAdv, true);
        SetClickable(intUnlock, false);
        SetClickable(advUnlock, false);
    }
}

// Opens the modes the best score reaches and leaves the others as they are.
void ScoreSystem::OpenModes(Main* main) {
    if (!LoggedIn(main) || !main->ScoreSender) {
        return;
    }
    const int32_t best = main->ScoreSender->userHighScore;
    // Returning here means the advanced mode cannot open before the intermediate one, whatever its
    // own threshold.
    if (best < m_Member.intermediateUnlock) {
        return;
    }
    SetShown(lockInt, false);
    SetClickable(intUnlock, true);
    if (best >= m_Member.advancedUnlock) {
        platform::Log::Info("Advance unclocked");
        SetShown(lockAdv, false);
        SetClickable(advUnlock, true);
    }
}

void ScoreSystem::CheckEndTrigger() {
    using End = ScoreSystemMember::End;
    switch (m_Member.end) {
        case End::Timer:
            if (timer && timer->timeUp && timer->oneTimeActivation) {
                ScoringSystem();
            }
            break;
        case End::NonTimer:
            // The second flag is a latch: once a game has been scored, raising nonTimerGameOver
            // again has no effect until the latch is lowered.
            if (*UIManager::nonTimerGameOver && !*UIManager::HasTriggeredGameOver) {
                ScoringSystem();
                UIManager::nonTimerGameOver = false;
                UIManager::HasTriggeredGameOver = true;
            }
            break;
        // There is no latch here, so scoring repeats on each frame while timeUp holds.
        case End::TimerEveryFrame:
            if (timer && timer->timeUp) {
                ScoringSystem();
            }
            break;
        case End::NonTimerEveryFrame:
            if (*UIManager::nonTimerGameOver) {
                ScoringSystem();
            }
            break;
        case End::None:
            break;
    }
}

void ScoreSystem::AwardPoints(int32_t correct) {
    // Searches from the highest band down, so bandStarts must ascend. With starts of 0, 5, 10 and
    // 15, 12 right answers stop at band 2 and give 3 points. A count below the first start leaves
    // points unchanged.
    for (int band = 3; band >= 0; --band) {
        if (correct >= m_Member.bandStarts[static_cast<size_t>(band)]) {
            points = band + 1;
            return;
        }
    }
}

void ScoreSystem::ScoringSystem() {
    if (sm && sm->bgAudio) {
        sm->bgAudio->SetEnabled(false);
    }
    const GameCounters counters = ReadCounters();
    AwardPoints(counters.correct);
    Main* main = Main::Instance();
    // Music and points come before this test, so they are handled for logged-out players too;
    // everything below needs a login.
    if (m_Member.steps.scoring == ScoreSystemMember::Scoring::MusicAndPoints || !LoggedIn(main)) {
        return;
    }
    CurveScoreConverter(static_cast<float>(counters.score));
    int32_t best = counters.score;
    if (main->ScoreSender) {
        ScoreSender& sender = *main->ScoreSender;
        // Send takes no arguments, so these fields have to be filled first.
        sender.points = points;
        sender.gameId = GameId();
        sender.score = counters.score;
        sender.Send();
        // The sender's best may not include this game yet: with 40 stored and 55 just scored, the
        // panel shows 55.
        best = std::max(sender.userHighScore, counters.score);
    }
    SetText(accuracyText, ResultNumberText(Accuracy()) + "%");
    SetText(correctText, ResultNumberText(counters.correct) + "/" + Denominator(counters));
    SetText(reactionText, ResultNumberText(Reaction()) + "s");
    SetText(bestScoreText, ResultNumberText(best));
    if (mSlider) {
        mSlider->SetValue(static_cast<float>(counters.score));
    }
}

float ScoreSystem::CurveMaximum() const {
    // The curve ends either at a fixed maximum or at the top score of all players, but never below
    // the fixed one: 2000 with a top score of 2600 gives 2600.
    if (!m_Member.steps.curveUpToTopScore) {
        return m_Member.curveMaximum;
    }
    const Main* main = Main::Instance();
    const int32_t top = main && main->ScoreSender ? main->ScoreSender->globalHighScore : 0;
    return std::max(m_Member.curveMaximum, static_cast<float>(top));
}

void ScoreSystem::CurveScoreConverter(float score) {
    const float maximum = CurveMaximum();
    if (mSlider) {
        // The maximum goes in before the value, so the value is taken against the new range.
        mSlider->SetMaxValue(maximum);
    }
    // A score of 1300 out of 2600 gives 0.5, half the curve. A score above the maximum gives more
    // than 1, which the marker caps for itself.
    curveScore = score / maximum;
    if (mSlider) {
        mSlider->SetValue(score);
    }
    if (mImage) {
        mImage->SetFillAmount(curveScore);
    }
    if (!m_Member.RunsMarker() || !bezier) {
        return;
    }
    // Has to be set before the run starts, because the marker reads it at once to fix its end.
    bezier->curveScore = curveScore;
    SetText(bezier->scoreText, ResultNumberText(score));
    // Scoring can come round again; the flag drops with the first run, so later calls refresh the
    // text without starting a second run beside it.
    if (bezier->runAllowed) {
        RunMarker();
    }
}

void ScoreSystem::RunMarker() {
    // Both branches start the same run on the marker itself, so the routine belongs to the marker
    // and not to this object.
    if (m_Member.steps.startsMarkerRun) {
        bezier->StartRoutine(bezier->GoByTheRoute(bezier->routeToGo));
    } else {
        bezier->FollowRoute();
    }
}

// The answers the right answers are counted against, as a whole number; none for a float count.
std::optional<int32_t> ScoreSystem::WholeAnswers(const GameCounters& counters) const {
    switch (m_Member.answers) {
        case ScoreSystemMember::Answers::WholeClicks:
            return counters.wholeClicks;
        case ScoreSystemMember::Answers::RoundsAnswered:
            return counters.outOf;
        case ScoreSystemMember::Answers::PairsFound:
            // Counted against itself, so accuracy is 100 as soon as one pair is found.
            return counters.correct;
        case ScoreSystemMember::Answers::FixedRounds:
            return m_Member.steps.rounds;
        case ScoreSystemMember::Answers::FloatClicks:
            break;
    }
    return std::nullopt;
}

std::string ScoreSystem::Denominator(const GameCounters& counters) const {
    // Must use the same choice of count as Accuracy, or the fraction and the percentage on the
    // panel would disagree.
    if (const std::optional<int32_t> whole = WholeAnswers(counters)) {
        return ResultNumberText(*whole);
    }
    return ResultNumberText(counters.clicks);
}

void ScoreSystem::LogNoValue(const char* what, const char* value) const {
    // Games that work without login stay silent about missing values.
    if (!m_Member.worksWithoutLogin) {
        platform::Log::Debug(std::string(m_Member.prefix) + " " + what + ", " + value);
    }
}

float ScoreSystem::Accuracy() {
    const GameCounters counters = ReadCounters();
    // Widened before multiplying, since a 32-bit product would overflow above 21,474,836 right
    // answers.
    const int64_t hundredfold = static_cast<int64_t>(counters.correct) * 100;
    const std::optional<int32_t> whole = WholeAnswers(counters);
    const float answers = whole ? static_cast<float>(*whole) : counters.clicks;
    // This one test guards both divisions below, the whole and the float one.
    if (answers == 0.0f) {
        LogNoValue("accuracy: division by zero (no answers counted)", "accuracy 0");
        accuracy = 0.0f;
    } else if (whole) {
        // Whole division drops the fraction: 2 of 3 gives 200 / 3 = 66, where the float branch
        // would give 66.67 after rounding.
        accuracy = static_cast<float>(hundredfold / *whole);
    } else {
        accuracy = static_cast<float>(hundredfold) / counters.clicks;
    }
    // The field keeps the unrounded value; only the returned one is rounded.
    return platform::math::RoundToEven(accuracy, 2);
}

float ScoreSystem::Reaction() {
    const GameCounters counters = ReadCounters();
    switch (m_Member.reaction) {
        case ScoreSystemMember::Reaction::PerClick:
            // 7 clicks give 60 / 7, returned as 8.57; no clicks give 60 instead of a division by
            // zero.
            reaction = counters.clicks != 0.0f ? 60.0f / counters.clicks : 60.0f;
            break;
        case ScoreSystemMember::Reaction::MeanRoundTime:
            // In this mode the clicks counter itself is taken as the time, with 60 when it is
            // zero.
            reaction = counters.clicks == 0.0f ? 60.0f : counters.clicks;
            break;
        case ScoreSystemMember::Reaction::MeanOfAnswerTimes: {
            const std::optional<float> mean = MeanOfAnswerTimes();
            // Logged only when there were clicks but no times; a game without any clicks takes the
            // same 60 silently.
            if (counters.clicks != 0.0f && !mean) {
                LogNoValue("reaction: no answer times recorded", "reaction 60");
            }
            reaction = counters.clicks != 0.0f && mean ? *mean : 60.0f;
            break;
        }
        case ScoreSystemMember::Reaction::FinalTime:
            // Taken as it stands, with no fallback for zero.
            reaction = counters.finalReactionTime;
            break;
    }
    return platform::math::RoundToEven(reaction, 2);
}

}  // namespace tessel
