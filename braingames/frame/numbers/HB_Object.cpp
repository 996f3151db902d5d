/*
 * Gives a bid its waiting time and fade speed by mode and fades it out once it is armed. Each
 * showing runs OnEnable, which restores full opacity and, if armed, starts the wait; hiding the
 * object stops it.
 */
#include "braingames/frame/numbers/HB_Object.h"

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace tessel {

void HB_Object::OnEnable() {
    man = entity()->GetComponentInParent<HB_GamePlayManager>();
    if (!man) {
        man = platform::FindFirst<HB_GamePlayManager>();
    }
    // Without a manager the beginner values apply. Range leaves out its upper bound, so a beginner
    // bid waits 6 to 9 s.
    const int32_t mode = man ? man->gameMode : 1;
    if (mode == 1) {
        speed = 3.0f;
        randTime = static_cast<float>(platform::Random::Range(6, 10));
    } else if (mode == 2) {
        speed = 2.0f;
        randTime = static_cast<float>(platform::Random::Range(4, 8));
    } else {
        speed = 1.0f;
        randTime = static_cast<float>(platform::Random::Range(4, 6));
    }
    SetOpacity(1.0f);
    if (text) {
        text->SetText(std::to_string(myBid));
    }
    if (isReadyToVanish) {
        StartRoutine("FadeAndDestroy", FadeAndDestroy(randTime));
    }
}

// A hidden object waits no longer: its next showing starts its own wait.
void HB_Object::OnDisable() {
    StopRoutine("FadeAndDestroy");
}

void HB_Object::SetOpacity(float alpha) {
    if (mat) {
        platform::Color colour = mat->GetColor();
        colour.a = alpha;
        mat->SetColor(colour);
    }
    if (text) {
        tColor = text->TextColor();
        tColor.a = alpha;
        text->SetColor(tColor);
    }
}

platform::Routine HB_Object::FadeAndDestroy(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    float alpha = 1.0f;
    while (true) {
        // Scaling by the frame's time makes the fade last about 1 / speed seconds at any frame
        // rate: 0.33 s in beginner, 1 s in advanced.
        alpha -= speed * static_cast<float>(platform::Time::DeltaTime());
        SetOpacity(alpha);
        if (alpha <= 0.0f) {
            entity()->SetActive(false);
            co_return;
        }
        co_await platform::NextFrame();
    }
}

void HB_Object::Check() {
    if (man) {
        man->CheckAns(this);
    }
}

}  // namespace tessel
