#include "braingames/frame/results/ScoreSystem.h"

#include <algorithm>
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

void ScoreSystem::Start() {
    FindManager();
    if (m_Member.end == ScoreSystemMember::End::Timer) {
        timer = FindForGame<Timer>(entity());
    }
    sm = platform::FindFirst<varnesse::SoundManager>();
    Main* main = Main::Instance();
    const bool asks = m_Member.worksWithoutLogin ? main != nullptr : LoggedIn(main);
    if (asks && main->ScoreSender) {
        main->ScoreSender->GetHighScores(GameId());
    }
}

void ScoreSystem::Update() {
    Main* main = Main::Instance();
    if (m_Member.worksWithoutLogin && !main) {
        return;
    }
    UpdateModeLocks(main);
    CheckEndTrigger();
}

void ScoreSystem::UpdateModeLocks(Main* main) {
    const int32_t best = main && main->ScoreSender ? main->ScoreSender->userHighScore : 0;
    if (LoggedIn(main) && best >= m_Member.intermediateUnlock) {
        SetShown(lockInt, false);
        SetClickable(intUnlock, true);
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

void ScoreSystem::CheckEndTrigger() {
    if (m_Member.end == ScoreSystemMember::End::Timer) {
        if (timer && timer->timeUp && timer->oneTimeActivation) {
            ScoringSystem();
        }
    } else if (*UIManager::nonTimerGameOver && !*UIManager::HasTriggeredGameOver) {
        ScoringSystem();
        UIManager::nonTimerGameOver = false;
        UIManager::HasTriggeredGameOver = true;
    }
}

void ScoreSystem::AwardPoints(int32_t correct) {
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
    if (!LoggedIn(main)) {
        return;
    }
    CurveScoreConverter(static_cast<float>(counters.score));
    int32_t best = counters.score;
    if (main->ScoreSender) {
        ScoreSender& sender = *main->ScoreSender;
        sender.points = points;
        sender.gameId = GameId();
        sender.score = counters.score;
        sender.Send();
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

void ScoreSystem::CurveScoreConverter(float score) {
    const float maximum = m_Member.curveMaximum;
    if (mSlider) {
        mSlider->SetMaxValue(maximum);
    }
    curveScore = score / maximum;
    if (bezier) {
        bezier->curveScore = curveScore;
    }
    if (mSlider) {
        mSlider->SetValue(score);
    }
    if (mImage) {
        mImage->SetFillAmount(curveScore);
    }
    if (bezier) {
        SetText(bezier->scoreText, ResultNumberText(score));
        if (bezier->runAllowed) {
            bezier->FollowRoute();
        }
    }
}

std::string ScoreSystem::Denominator(const GameCounters& counters) const {
    switch (m_Member.answers) {
        case ScoreSystemMember::Answers::TenRounds:
            return "10";
        case ScoreSystemMember::Answers::RoundsAnswered:
            return ResultNumberText(counters.outOf);
        case ScoreSystemMember::Answers::FloatClicks:
            return ResultNumberText(counters.clicks);
        case ScoreSystemMember::Answers::WholeClicks:
            break;
    }
    return ResultNumberText(counters.wholeClicks);
}

float ScoreSystem::Accuracy() {
    const GameCounters counters = ReadCounters();
    const int64_t hundredfold = static_cast<int64_t>(counters.correct) * 100;
    switch (m_Member.answers) {
        case ScoreSystemMember::Answers::TenRounds:
            accuracy = static_cast<float>(static_cast<int64_t>(counters.correct) * 10);
            break;
        case ScoreSystemMember::Answers::FloatClicks:
            accuracy = counters.clicks == 0.0f ? 0.0f : static_cast<float>(hundredfold) / counters.clicks;
            break;
        case ScoreSystemMember::Answers::WholeClicks:
        case ScoreSystemMember::Answers::RoundsAnswered: {
            const int32_t count = m_Member.answers == ScoreSystemMember::Answers::RoundsAnswered
                                      ? counters.outOf
                                      : counters.wholeClicks;
            if (count == 0) {
                if (!m_Member.worksWithoutLogin) {
                    platform::Log::Debug(std::string(m_Member.prefix) +
                                         " accuracy: division by zero (no answers counted), accuracy 0");
                }
                accuracy = 0.0f;
            } else {
                accuracy = static_cast<float>(hundredfold / count);
            }
            break;
        }
    }
    return platform::math::RoundToEven(accuracy, 2);
}

float ScoreSystem::Reaction() {
    const GameCounters counters = ReadCounters();
    if (m_Member.reaction == ScoreSystemMember::Reaction::MeanRoundTime) {
        reaction = counters.clicks == 0.0f ? 60.0f : counters.clicks;
    } else {
        reaction = counters.clicks != 0.0f ? 60.0f / counters.clicks : 60.0f;
    }
    return platform::math::RoundToEven(reaction, 2);
}

}  // namespace tessel
