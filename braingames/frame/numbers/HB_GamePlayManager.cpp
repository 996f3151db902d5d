/*
 * Runs the bidding board: it draws bids around the current one, brings objects in and judges each
 * touch. Start sets the pace and opening bid by mode, then schedules Starter and a repeating Gen.
 * Starter renews the bid range and, when firstTime is set, has Generator show a batch; once that
 * batch's wait has set changePos, Gen's ticks slide in further objects. CheckAns either raises the
 * bid or clears the board and sets firstTime again, and in both cases schedules Starter.
 */
#include "braingames/frame/numbers/HB_GamePlayManager.h"

#include <algorithm>
#include <numeric>
#include <string>

#include <glm/glm.hpp>

#include "braingames/frame/numbers/HB_Object.h"
#include "braingames/frame/ui/AnswerMarks.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"

namespace tessel {

void HB_GamePlayManager::Start() {
    audioSource = GetComponent<platform::AudioSource>();
    if (gameMode == 1) {
        sec = 1.5f;
        repeatRate = 0.3f;
        initBid = 50;
    } else if (gameMode == 2) {
        sec = 1.0f;
        repeatRate = 0.2f;
        initBid = 200;
    } else {
        sec = 0.5f;
        repeatRate = 0.1f;
        initBid = 500;
    }
    if (game) {
        game->SetActive(true);
    }
    bid = initBid;
    ShowFigures();
    Invoke("Starter", kFirstSetUpSeconds, [this] { Starter(); });
    // Here sec is the delay before the first tick; Starter later overwrites it with the batch's
    // wait. Ticks do nothing until changePos is set.
    InvokeRepeating("Gen", sec, repeatRate, [this] { Gen(); });
}

// ---- Set-ups and batches ----

void HB_GamePlayManager::Starter() {
    if (gameMode == 1) {
        Beginner();
    } else if (gameMode == 2) {
        Intermediate();
    } else {
        Advance();
    }
    if (firstTime) {
        Generator();
    }
}

// With the opening bid of 50, dec is 35 and inc 76. Range leaves out its upper end, as Generator's
// use of it for an index requires, so bids run from 35 to 75 and a batch draws 4 to 8 objects.
void HB_GamePlayManager::Beginner() {
    sec = 1.0f;
    inc = bid + 26;
    dec = bid - 15;
    numberToGenerate = platform::Random::Range(4, 9);
}

void HB_GamePlayManager::Intermediate() {
    sec = 1.5f;
    inc = bid + 30;
    dec = bid - 20;
    numberToGenerate = platform::Random::Range(6, 9);
}

void HB_GamePlayManager::Advance() {
    sec = 2.0f;
    inc = bid + 70;
    dec = bid - 30;
    numberToGenerate = platform::Random::Range(6, 10);
}

HB_Object* HB_GamePlayManager::ObjectAt(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(instantiatedObjects.size())
               ? instantiatedObjects[static_cast<size_t>(index)].Get()
               : nullptr;
}

glm::vec3 HB_GamePlayManager::PlaceOf(int32_t index) const {
    // A negative index turns into a huge unsigned one, fails the size check and gives the origin.
    const auto at = static_cast<size_t>(index);
    return at < spawnPos.size() && spawnPos[at] ? spawnPos[at]->Position() : glm::vec3(0);
}

void HB_GamePlayManager::DrawBid(HB_Object& object) const {
    // The range reaches below the current bid, so an object may carry a losing or equal bid.
    object.myBid = platform::Random::Range(dec, inc);
}

void HB_GamePlayManager::Generator() {
    firstTime = false;
    std::vector<int32_t> free(kObjects);
    std::iota(free.begin(), free.end(), 0);
    // Each drawn index leaves the list, so no object is picked twice. A missing or already visible
    // one still uses up its draw, and the batch comes out smaller.
    for (int32_t draw = 0; draw < numberToGenerate && !free.empty(); ++draw) {
        const auto at = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(free.size())));
        HB_Object* object = ObjectAt(free[at]);
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
        if (!object || object->entity()->ActiveSelf()) {
            continue;
        }
        DrawBid(*object);
        object->entity()->SetActive(true);
        object->isReadyToVanish = true;
    }
    // Started by name so that CheckAns can stop it.
    StartRoutine("WaitForTime", WaitForTime(sec));
}

platform::Routine HB_GamePlayManager::WaitForTime(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    changePos = true;
}

void HB_GamePlayManager::Gen() {
    // Each tick starts its own routine; a slide lasts a second and ticks come faster, so several
    // slides can overlap.
    StartRoutine(GeneratorNextObj());
}

// One hidden object slides in from beside its place over a second and is armed once there.
platform::Routine HB_GamePlayManager::GeneratorNextObj() {
    if (!changePos) {
        co_return;
    }
    const int32_t index = platform::Random::Range(0, kObjects);
    platform::Ref<HB_Object> object = ObjectAt(index);
    // One draw per tick: if it hits a visible object, the tick adds nothing.
    if (!object || object->entity()->ActiveSelf()) {
        co_return;
    }
    DrawBid(*object);
    platform::Entity* moving = object->entity();
    const glm::vec3 place = PlaceOf(index);
    moving->SetLocalPosition(place + glm::vec3(index % 2 == 0 ? -kSlideOffset : kSlideOffset, 0, 0));
    moving->SetActive(true);
    const glm::vec3 start = moving->Position();
    float progress = 0.0f;
    while (true) {
        co_await platform::NextFrame();
        // Cleared by a wrong answer meanwhile: it waits hidden at its place.
        if (!object || !object->entity()->ActiveSelf()) {
            co_return;
        }
        // The slide lasts one second, so elapsed seconds serve directly as the fraction: after
        // 0.25 s the object is a quarter of the way.
        progress += static_cast<float>(platform::Time::DeltaTime());
        if (progress >= 1.0f) {
            object->entity()->SetPosition(PlaceOf(index));
            object->isReadyToVanish = true;
            co_return;
        }
        object->entity()->SetPosition(glm::mix(start, PlaceOf(index), progress));
    }
}

void HB_GamePlayManager::Cleaner() {
    for (int32_t i = 0; i < static_cast<int32_t>(instantiatedObjects.size()); ++i) {
        if (HB_Object* object = ObjectAt(i)) {
            // Also puts back objects caught in mid-slide, because Generator shows a batch without
            // placing it.
            object->entity()->SetPosition(PlaceOf(i));
            object->entity()->SetActive(false);
        }
    }
}

// ---- Clicks ----

void HB_GamePlayManager::CheckAns(HB_Object* object) {
    if (!object) {
        return;
    }
    totalNumberClicked += 1;
    // Strictly higher: an equal bid is wrong. Touching 62 at a bid of 50 makes the bid 62, and in
    // beginner mode the next range is 47 to 87.
    if (object->myBid > bid) {
        correct += 1;
        bid = object->myBid;
        ScoreCalculation();
        object->entity()->SetActive(false);
    } else {
        WrongAnswer();
        add1 = 1;
        addx = 0;
        firstTime = true;
        Cleaner();
        // Keeps Gen idle until the next batch has had its wait.
        changePos = false;
        // The last batch's wait may still be running; the next batch starts its own.
        StopRoutine("WaitForTime");
        // Must be back at the start before the delayed Starter derives the new range from it.
        bid = initBid;
    }
    Invoke("Starter", kNextSetUpSeconds, [this] { Starter(); });
    ShowFigures();
}

// After a wrong touch add1 is 1 and addx 0, so in mode 1 the next right touches earn 1, 5 and 10.
// In a new game add1 is 0 and the first right touch earns nothing.
void HB_GamePlayManager::ScoreCalculation() {
    score += addx + add1;
    add1 = 0;
    addx += gameMode == 1 ? 5 : gameMode == 2 ? 10 : 20;
}

void HB_GamePlayManager::ShowFigures() {
    if (_bid) {
        _bid->SetText(std::to_string(bid));
    }
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

void HB_GamePlayManager::RightAnswer() {
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void HB_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void HB_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void HB_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
