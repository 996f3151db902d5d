/*
 * Moves the talk button between two parent transforms and switches the controls around it when the
 * speech state changes. Both the screen's aspect and isShowingNamingDialog decide the place, so
 * the event handler updates that flag before it runs the layout again. Events are heard only
 * between OnEnable and OnDisable.
 */
#include "pet/speech/PushToTalkMover.h"

#include "pet/entry/EventTypes.h"
#include "pet/entry/IntEventData.h"
#include "pet/speech/ISpeechInterpreter.h"
#include "platform/core/Entity.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;

void SetShown(const platform::Ref<platform::Entity>& object, bool shown) {
    if (platform::Entity* live = object.Get()) {
        live->SetActive(shown);
    }
}

}  // namespace

void PushToTalkMover::OnEnable() {
    OrientationLayoutAdjuster::OnEnable();
    AdjustLayoutForAspect(CurrentScreenAspect());
    SetShown(RecordNamingDialogRing, false);
    KFEventManager::StartListening(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED,
                                   KFEventListener(this, &PushToTalkMover::HandleSpeechStateChanged));
}

void PushToTalkMover::OnDisable() {
    // The listener is built anew from the same object and method as in OnEnable, which is what
    // identifies the one to remove.
    KFEventManager::StopListening(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED,
                                  KFEventListener(this, &PushToTalkMover::HandleSpeechStateChanged));
}

void PushToTalkMover::HandleSpeechStateChanged(const KFEventData& payload) {
    const IntEventData* state = AsIntEventData(payload);
    if (!state) {
        return;
    }
    // Every state other than Playing counts as naming here, so a new enum value would also bring
    // up the ring and hide the two containers.
    isShowingNamingDialog = state->Value != static_cast<int32_t>(SpeechProcessorState::Playing);
    SetShown(RecordNamingDialogRing, isShowingNamingDialog);
    SetShown(CameraButtonContainer, !isShowingNamingDialog);
    SetShown(RecordButtonContainer, !isShowingNamingDialog);
    if (platform::ui::Graphic* circle = RecordButtonCircle.Get()) {
        const platform::Color white = platform::Color::White();
        circle->SetColor(isShowingNamingDialog ? white : white.WithAlpha(DefaultRecordButtonAlpha));
    }
    AdjustLayoutForAspect(CurrentScreenAspect());
}

void PushToTalkMover::AdjustLayoutForAspect(ScreenAspect aspect) {
    // PushToTalk is this class's reference to the button's transform, not the class of that name.
    platform::ui::RectTransform* button = PushToTalk.Get();
    if (!button) {
        return;
    }
    const bool portrait = aspect == ScreenAspect::PORTRAIT || isShowingNamingDialog;
    // With no parent set for the chosen place, the button stays under its present one but is still
    // rescaled and slid.
    if (platform::ui::RectTransform* parent = (portrait ? PortraitParent : LandscapeParent).Get()) {
        button->entity()->SetParent(parent->entity());
    }
    button->entity()->SetLocalScale(glm::vec3(1.0f));
    // A slide still under way is ended first, so two tweens don't pull at the same x. The new one
    // starts from wherever the button now is.
    platform::Tweens::Kill(static_cast<const platform::Object*>(button));
    platform::Tweens::AnchorPosX(button, 0.0f, kSlideSeconds);
}

}  // namespace tessel
