/*
 * Reacts to the help toggle by choosing a pager page, showing or hiding the dialog and stopping
 * the icon's wiggle. The page turn is delayed and the wiggle is a tween sequence; each is kept in
 * a member so that it can be killed when replaced or when the button is destroyed. Other code
 * reaches GetAttention through the HelpToggleView seam, which Awake fills.
 */
#include "pet/ui/HelpToggleButtonController.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Toggle.h"

namespace tessel {
namespace {

// Each round is one move up and one down, so a full wiggle lasts 5 * (0.4 + 0.4) + 0.15 = 4.15 s.
constexpr int kWiggleRounds = 5;
constexpr float kWiggleStepSeconds = 0.4f;
constexpr float kWiggleSettleSeconds = 0.15f;
const glm::vec2 kWiggleHigh{0.0f, 36.0f};
const glm::vec2 kWiggleLow{0.0f, -15.0f};
// The pager is moved a few frames after the dialog shows, once its layout has its size.
constexpr double kFramesBeforePaging = 3.0;

}  // namespace

void HelpToggleButtonController::Awake() {
    Seam<HelpToggleView>::Set(m_Install, *this);
}

void HelpToggleButtonController::OnDestroy() {
    pageTurn.Kill();
    wiggle.Kill();
}

void HelpToggleButtonController::ToggleValueChanged(platform::ui::Toggle* who) {
    // A null toggle counts as off.
    const bool on = who && who->IsOn();
    platform::ui::PageScrollView* pager = HelpPager.Get();
    if (pager) {
        // Pages count from 0. Opening goes to page 1 unless the pager is already there, in which
        // case it falls through to the second branch and goes to page 0; closing goes to page 0.
        if (on && pager->CurrentPage() != 1) {
            TurnPagerTo(1);
        } else if (pager->CurrentPage() != 0) {
            TurnPagerTo(0);
        }
    }
    if (platform::Entity* dialog = HelpDialog.Get()) {
        dialog->SetActive(on);
    }
    // Toggling either way ends the wiggle and puts the icon back at rest.
    ResetAttention();
}

void HelpToggleButtonController::TurnPagerTo(int page) {
    // A new turn replaces one still waiting, so the earlier page is not applied after the later
    // one.
    pageTurn.Kill();
    platform::Ref<platform::ui::PageScrollView> pager = HelpPager;
    pageTurn = platform::Tweens::DelayedCall(
        static_cast<float>(kFramesBeforePaging * platform::Time::DeltaTime()), [pager, page] {
            if (platform::ui::PageScrollView* live = pager.Get()) {
                live->GoToPage(page);
            }
        });
    pageTurn.SetTarget(entity());
}

void HelpToggleButtonController::ResetAttention() {
    // Killed before the icon is moved, so the tween cannot overwrite the rest position.
    wiggle.Kill();
    if (platform::ui::RectTransform* icon = IconContainerTransform.Get()) {
        icon->SetAnchoredPosition({0.0f, 0.0f});
    }
}

// Needs a live icon: GetAttention checks the reference before it calls this.
platform::Tween HelpToggleButtonController::MoveIcon(glm::vec2 to, float seconds) {
    platform::ui::RectTransform* icon = IconContainerTransform.Get();
    return platform::Tweens::To<glm::vec2>(
        icon, [icon] { return icon->AnchoredPosition(); },
        [icon](const glm::vec2& at) { icon->SetAnchoredPosition(at); }, to, seconds);
}

void HelpToggleButtonController::GetAttention() {
    // Starts from rest and drops any wiggle still running, so two sequences never move the icon at
    // once.
    ResetAttention();
    if (!IconContainerTransform) {
        return;
    }
    platform::Sequence sequence = platform::Tweens::CreateSequence();
    for (int round = 0; round < kWiggleRounds; ++round) {
        sequence.Append(MoveIcon(kWiggleHigh, kWiggleStepSeconds).SetEase(platform::Ease::OutCubic));
        sequence.Append(MoveIcon(kWiggleLow, kWiggleStepSeconds).SetEase(platform::Ease::InCubic));
    }
    sequence.Append(MoveIcon(glm::vec2(0.0f), kWiggleSettleSeconds).SetEase(platform::Ease::OutCubic));
    // Kept so that ResetAttention and OnDestroy can stop it midway.
    wiggle = sequence;
}

}  // namespace tessel
