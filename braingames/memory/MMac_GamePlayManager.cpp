/*
 * Runs a remember-and-recognise game as a loop of timed calls. Starter deals random numbered
 * objects, AnswerGen removes them after the display time and opens a question, and Answer judges
 * the press, then either opens the next question at once or schedules Starter again. The arrays
 * obj, value and zobj carry what was dealt, its numbers and what was already asked between these
 * steps. A right display only raises isRight; ScoreCalculation adds the bonus in a following
 * Update. The mode must be set before Start, which deals the first display.
 */
#include "braingames/memory/MMac_GamePlayManager.h"

#include <algorithm>
#include <charconv>

#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/GameLookup.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/ui/Feedback.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr float kMemMachineDisplaySeconds = 3.0f;
// The pause between the answer that ends a display and the next Starter. Questions within one
// display follow each other without it.
constexpr float kMemMachineNextDisplaySeconds = 1.0f;

void DestroyMemMachineObject(platform::Ref<platform::Entity>& object) {
    if (object) {
        platform::Destroy(object.Get());
    }
    // Clearing the reference makes a repeated call do nothing: AnswerGen goes over the same array
    // again for the second question of a display.
    object = nullptr;
}

}  // namespace

// The ranges exclude their end, so {2, 1, 0, 9, 2} draws from templates 0 to 8. In mode 1, four
// right displays still give 0 to 8, five give 9 to 22. No row asks more questions than it shows
// objects, so a display does not run out of objects not yet asked about.
MMac_GamePlayManager::Display MMac_GamePlayManager::DisplayFor(int32_t mode, int32_t rightDisplays) {
    const int32_t c = rightDisplays;
    switch (mode) {
        case 1:
            if (c == 0) {
                return {1, 1, 0, 9, 3};
            }
            return c <= 4 ? Display{2, 1, 0, 9, 2} : Display{2, 1, 9, 23, 2};
        case 2:
            return c <= 1 ? Display{2, 2, 0, 29, 2} : Display{3, 2, 0, 29, 3};
        case 3:
            return c <= 1 ? Display{3, 3, 0, 49, 3} : Display{4, 3, 0, 49, 4};
        default:
            return {};
    }
}

int32_t MMac_GamePlayManager::NumberOf(const platform::Entity& object) {
    const platform::ui::Text* text =
        object.ChildCount() > 0 ? object.GetChild(0)->GetComponentInChildren<platform::ui::Text>(true)
                                : nullptr;
    // from_chars leaves this untouched when the text does not begin with a number, so -1 stands
    // for a missing text and for an unreadable one.
    int32_t number = -1;
    if (text) {
        const std::string& digits = text->GetText();
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    }
    return number;
}

void MMac_GamePlayManager::Start() {
    audioSource = entity()->GetComponent<platform::AudioSource>();
    if (!uiman) {
        uiman = FindForGame<UIManager>(entity());
    }
    SetObjectShown(game, true);
    Starter();
}

void MMac_GamePlayManager::Update() {
    ScoreCalculation();
    // The flag is up from AnswerGen to the judged answer, so timeTaken leaves out the display time
    // and the pause.
    if (isReadyToCalculateTime) {
        timeTaken += static_cast<float>(platform::Time::DeltaTime());
    } else {
        timeTaken = 0.0f;
    }
}

void MMac_GamePlayManager::ShowButtons(bool shown) {
    for (const auto* button : {&yesBtn, &noBtn, &yesMainBtn, &noMainBtn}) {
        SetObjectShown(*button, shown);
    }
}

platform::Entity* MMac_GamePlayManager::Show(int32_t templateIndex, platform::Entity* at) {
    // A bad index or a missing place is logged and gives null, which the callers turn into the
    // number -1.
    if (templateIndex < 0 || templateIndex >= static_cast<int32_t>(gameObjs.size()) || !at) {
        platform::Log::Error("MemMachine: no object " + std::to_string(templateIndex) + " to show");
        return nullptr;
    }
    platform::Entity* copy = platform::Instantiate(gameObjs[static_cast<size_t>(templateIndex)],
                                                   at->Position(), glm::quat(1, 0, 0, 0));
    if (!copy) {
        return nullptr;
    }
    copy->SetParent(instant.Get(), true);
    // Set after parenting, so the copy ends up turned exactly like its parent.
    copy->SetLocalRotation(glm::quat(1, 0, 0, 0));
    ani = copy->GetComponent<platform::Animator>();
    if (ani) {
        ani->Play("big");
    }
    return copy;
}

void MMac_GamePlayManager::Starter() {
    ShowButtons(false);
    // kEmpty is 50 and the highest index drawn is 48, so an unused entry cannot equal a drawn one
    // in later searches.
    obj.fill(kEmpty);
    zobj.fill(kEmpty);
    const Display display = DisplayFor(gameMode, correct);
    const std::vector<platform::Ref<platform::Entity>>& positions = display.positions == 2   ? spawnPos2
                                                                    : display.positions == 4 ? spawnPos4
                                                                                             : spawnPos3;
    // Nothing is scheduled on this path: the buttons stay hidden until Starter is called again.
    if (display.objects == 0 || positions.size() < static_cast<size_t>(display.objects)) {
        platform::Log::Error("MemMachine: no display for mode " + std::to_string(gameMode));
        return;
    }
    objNum = display.objects;
    cortNum = display.questions;
    randomNum1 = display.first;
    randomNum2 = display.end;
    spawn = positions;
    for (int32_t i = 0; i < objNum; ++i) {
        const auto others = [this, i](int32_t index) {
            for (int32_t k = 0; k < static_cast<int32_t>(obj.size()); ++k) {
                if (k != i && obj[static_cast<size_t>(k)] == index) {
                    return true;
                }
            }
            return false;
        };
        // Redraws until the index differs from those already dealt. The smallest range has 9
        // templates and a display takes at most 4, so a free one exists.
        do {
            x = platform::Random::Range(randomNum1, randomNum2);
        } while (others(x));
        obj[static_cast<size_t>(i)] = x;
        platform::Entity* shown = Show(x, spawn[static_cast<size_t>(i)].Get());
        instantiatedObj[static_cast<size_t>(i)] = shown;
        value[static_cast<size_t>(i)] = shown ? NumberOf(*shown) : -1;
    }
    Invoke("AnswerGen", kMemMachineDisplaySeconds, [this] { AnswerGen(); });
}

void MMac_GamePlayManager::HoldCountdown(bool held) {
    // The question holds the countdown by a flag of its own: the pause button's flag stays the user's.
    if (uiman) {
        uiman->questionHold = held;
    }
}

void MMac_GamePlayManager::AnswerGen() {
    HoldCountdown(true);
    ShowButtons(true);
    for (auto& shown : instantiatedObj) {
        DestroyMemMachineObject(shown);
    }
    const auto shownBefore = [this](int32_t index) {
        for (int32_t k = 0; k < 4; ++k) {
            // The entry at z1 is skipped because the draw loop below writes its candidate there
            // before testing it; otherwise each draw would match itself.
            if (k != z1 && zobj[static_cast<size_t>(k)] == index) {
                return true;
            }
        }
        return false;
    };
    bool unasked = false;
    for (int32_t k = 0; k < objNum && !unasked; ++k) {
        unasked = !shownBefore(obj[static_cast<size_t>(k)]);
    }
    // y is 0 for an object that was shown and 1 for one that was not. With no unasked object left,
    // 0 is ruled out, since its draw loop would not end.
    y = unasked ? platform::Random::Range(0, 2) : 1;
    if (y == 0) {
        do {
            z = obj[static_cast<size_t>(platform::Random::Range(0, objNum))];
            zobj[static_cast<size_t>(z1)] = z;
        } while (shownBefore(z));
        ++z1;
    } else {
        const auto wasShown = [this](int32_t index) {
            return std::find(obj.begin(), obj.begin() + objNum, index) != obj.begin() + objNum;
        };
        do {
            z = platform::Random::Range(randomNum1, randomNum2);
        } while (wasShown(z));
    }
    ans = Show(z, ansSpawn.Get());
    s = ans ? NumberOf(*ans) : -1;
    // Judged by number, not by y: if templates 3 and 13 both show 3 and only template 3 was dealt,
    // asking about 13 is a YES.
    match = std::find(value.begin(), value.begin() + objNum, s) != value.begin() + objNum;
    YN = match ? "YES" : "NO";
    // The next question of a display opens in the frame of the last answer, before the clock's
    // per-frame step could set it back: each answer is timed from its own question.
    timeTaken = 0.0f;
    isReadyToCalculateTime = true;
    m_QuestionOpen = true;
}

void MMac_GamePlayManager::Answer(const std::string& given) {
    if (!m_QuestionOpen) {
        return;  // a second press in the frame of the first
    }
    m_QuestionOpen = false;
    HoldCountdown(false);
    SetObjectShown(yesMainBtn, false);
    SetObjectShown(noMainBtn, false);
    if (audioSource && selectSound) {
        audioSource->PlayOneShot(selectSound);
    }
    if (YN == given) {
        platform::Log::Info("Correct");
        corrects = true;
        ++cort;
        DestroyMemMachineObject(ans);
        reactions.push_back(timeTaken);
        isReadyToCalculateTime = false;
        // Modes 2 and 3 pay for each right answer and keep the points if a later question goes
        // wrong; mode 1 pays only through ScoreCalculation.
        score += gameMode == 2 ? 40 : gameMode == 3 ? 60 : 0;
        match = false;
        // The next question opens inside this call, which puts the hold and the buttons back, and
        // the return skips the scheduling of Starter.
        if (cort < cortNum) {
            AnswerGen();
            return;
        }
        isRight = true;
        z1 = 0;
        ++totalNumberClicked;
        ++correct;
        cort = 0;
        RightAnswer();
    } else {
        platform::Log::Info("Worng");
        DestroyMemMachineObject(ans);
        // One wrong answer ends the display: its remaining questions are dropped and no time is
        // recorded.
        z1 = 0;
        cort = 0;
        isReadyToCalculateTime = false;
        ++totalNumberClicked;
        WrongAnswer();
    }
    Invoke("Starter", kMemMachineNextDisplaySeconds, [this] { Starter(); });
    match = false;
}

// Adds the bonus once per right display, because the first Update after the answer lowers isRight
// again. In mode 1 the score runs 112, then 112 + 118 = 230, then 230 + 123 = 353. A first display
// in mode 2 gives 40 + 40 + 73 = 153. A wrong display resets neither level nor the grown bonuses.
void MMac_GamePlayManager::ScoreCalculation() {
    if (!isRight) {
        return;
    }
    isRight = false;
    if (gameMode == 1) {
        if (level == 1) {
            score = 112;
        } else {
            score += add1;
            add1 += 5;
        }
    } else if (gameMode == 2) {
        score += add2;
        add2 += 5;
    } else if (gameMode == 3) {
        score += add3;
        add3 += 10;
    }
    ++level;
    platform::Log::Info("Score = " + std::to_string(score));
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

void MMac_GamePlayManager::RightAnswer() {
    ShowFeedback(*this, "AfterRightAns", rightImg, wrongImg, [this] { AfterRightAns(); });
}

void MMac_GamePlayManager::WrongAnswer() {
    ShowFeedback(*this, "AfterWrongAns", wrongImg, rightImg, [this] { AfterWrongAns(); });
}

void MMac_GamePlayManager::AfterRightAns() {
    SetObjectShown(rightImg, false);
}

void MMac_GamePlayManager::AfterWrongAns() {
    SetObjectShown(wrongImg, false);
}

}  // namespace tessel
