#pragma once

#include "pet/ui/OrientationLayoutAdjuster.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class Graphic;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace tessel {

class KFEventData;

// Places the hold-to-talk button: in its portrait place when the phone stands upright or while the
// rabbit is being named (the naming ring then shows around it), else in its landscape place.
class PushToTalkMover : public OrientationLayoutAdjuster {
public:
    static constexpr float kSlideSeconds = 0.15f;

    platform::Ref<platform::ui::RectTransform> PushToTalk;
    platform::Ref<platform::ui::RectTransform> PortraitParent;
    platform::Ref<platform::ui::RectTransform> LandscapeParent;
    float DefaultRecordButtonAlpha = 0.8f;
    platform::Ref<platform::Entity> RecordNamingDialogRing;
    platform::Ref<platform::Entity> CameraButtonContainer;
    platform::Ref<platform::Entity> RecordButtonContainer;
    platform::Ref<platform::ui::Graphic> RecordButtonCircle;
    bool isShowingNamingDialog = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AdjustLayoutForAspect(ScreenAspect aspect) override;

private:
    void HandleSpeechStateChanged(const KFEventData& payload);
};

}  // namespace tessel
