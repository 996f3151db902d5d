#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/SceneSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/routines/Routine.h"

namespace tessel {

// The interface's sounds: clicks and folds played once at the object concerned, the click sequences
// of teleporting and of interactive objects, and one looping hover sound. Each plays from its own
// temporary spatial source ("TempAudio").
class TesselAudioManager : public SceneSingleton<TesselAudioManager> {
public:
    using ClipPtr = std::shared_ptr<platform::AudioClip>;

    static constexpr float kLoopFadeInSeconds = 1.0f;
    static constexpr float kLoopFadeOutSeconds = 0.5f;
    // Teleport clicks further apart than this start the sequence again.
    static constexpr double kTeleportSequenceResetSeconds = 5.0;

    ClipPtr HoverTeleportAudioClip;
    ClipPtr HoverInteractableAudioClip;
    std::vector<ClipPtr> TeleportationClickedAudioClips;
    std::vector<ClipPtr> InteractableClickedAudioClips;
    ClipPtr MinorClickAudioClip;
    ClipPtr MediumClickAudioClip;
    ClipPtr MajorClickAudioClip;
    ClipPtr FoldAudioClip;

    int32_t TeleportationClickedIndex = 0;
    int32_t InteractableClickedIndex = 0;
    platform::Ref<platform::AudioSource> LoopingAudioSource;

    // Plays the clip from a new "TempAudio" object at the point. A looping sound fades in and becomes
    // the remembered loop (an earlier one fades out and goes); a one-shot is removed after the clip's
    // length. Returns the new source, or null without a clip.
    platform::AudioSource* PlayClipAtPoint(const ClipPtr& clip, float x, float y, float z, bool loop);
    // Fades out and removes the remembered looping sound, if any.
    void StopAudioClip();

    void PlayMinorClick(platform::Entity* object);
    void PlayMediumClick(platform::Entity* object);
    void PlayFold(platform::Entity* object);
    void TeleportationOrInteractableClicked(bool teleport, platform::Entity* object);

private:
    void PlayOnceAt(const ClipPtr& clip, platform::Entity* object);
    void FadeOutAndRemove(platform::AudioSource* source);
    platform::Routine ResetTeleportSequenceLater();
};

}  // namespace tessel
