/*
 * Shows and hides what surrounds a category as it opens and closes: the other balls, its canvas,
 * its logo pages and a sound object. Everything turns on `index`, the chosen category counted from
 * 1, with 0 for none. Canvases and logo pages are therefore read at `index - 1`, while a ball's
 * place in its list is compared with `index` itself. Closing takes two steps, a shrink and then a
 * deactivation, and the canvas is looked up again for the second, so `index` has to keep its value
 * until the shrink ends.
 */
#include "braingames/frame/launcher/UiDisabler.h"

#include "braingames/frame/launcher/TurnOffAllLogo.h"
#include "braingames/frame/launcher/UiBalls.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

constexpr float kCanvasShrinkSeconds = 0.3f;

}  // namespace

// With `index` 3 the ball at position 3 is left out, although that category's canvas is
// `CategoryUIs[2]`. With `index` 0 it is position 0 that is left out.
std::vector<UiBalls*> UiDisabler::OtherBalls() const {
    std::vector<UiBalls*> others;
    const auto positions = std::min<size_t>(DisablingLink.size(), kBallPositions);
    for (size_t position = 0; position < positions; ++position) {
        UiBalls* ball = DisablingLink[position].Get();
        size_t first = position;
        for (size_t earlier = 0; earlier < position; ++earlier) {
            if (DisablingLink[earlier].Get() == ball) {
                first = earlier;
                break;
            }
        }
        // A ball listed twice answers for its first place only.
        if (ball && first == position && static_cast<int32_t>(first) != *index) {
            others.push_back(ball);
        }
    }
    return others;
}

void UiDisabler::CheckDisableUi() {
    for (UiBalls* ball : OtherBalls()) {
        ball->ShrinkAway();
    }
}

void UiDisabler::CheckEnableUi() {
    for (UiBalls* ball : OtherBalls()) {
        ball->StartingScale();
    }
}

// The test for less than 1 comes before the cast, since a negative number cast to `size_t` would
// turn into a huge one.
platform::Entity* UiDisabler::ChosenCanvas() const {
    const int32_t chosen = *index;
    if (chosen < 1 || static_cast<size_t>(chosen) > CategoryUIs.size()) {
        return nullptr;
    }
    return CategoryUIs[static_cast<size_t>(chosen - 1)].Get();
}

void UiDisabler::DisableCategoryUi() {
    if (*index < 1) {
        return;
    }
    if (BrainUiSound) {
        BrainUiSound->SetActive(false);
    }
    if (platform::Entity* canvas = ChosenCanvas()) {
        // The closure holds a Ref and tests it because it runs 0.3 seconds later, when this
        // component may be gone.
        platform::Ref<UiDisabler> self(this);
        platform::Tweens::Scale(canvas, 0.0f, kCanvasShrinkSeconds).OnComplete([self] {
            if (self) {
                self->TweenAndDisableCategoryUi();
            }
        });
    }
}

void UiDisabler::TweenAndDisableCategoryUi() {
    if (platform::Entity* canvas = ChosenCanvas()) {
        canvas->SetActive(false);
    }
}

// A category without a logo entry still gets its sound and canvas.
void UiDisabler::EnableLogos() {
    const int32_t chosen = *index;
    if (chosen > 0 && static_cast<size_t>(chosen) <= logoCalls.size() &&
        logoCalls[static_cast<size_t>(chosen - 1)]) {
        logoCalls[static_cast<size_t>(chosen - 1)]->TurnOnLogos();
    }
    if (BrainUiSound) {
        BrainUiSound->SetActive(true);
    }
    EnableCategoryUi();
}

void UiDisabler::EnableCategoryUi() {
    if (platform::Entity* canvas = ChosenCanvas()) {
        canvas->SetActive(true);
    }
}

platform::Entity* UiDisabler::SpawnPointFor(int32_t category) const {
    switch (category) {
        case 1:
            return FocusGameSpawnPosition.Get();
        case 2:
            return SpeedGameSpawnPosition.Get();
        case 3:
            return MemoryGameSpawnPosition.Get();
        case 4:
            return LogicGameSpawnPosition.Get();
        case 5:
            return LanguageGameSpawnPosition.Get();
        case 6:
            return VisualGameSpawnPosition.Get();
        default:
            return nullptr;
    }
}

}  // namespace tessel
