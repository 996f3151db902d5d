/*
 * Plays each sound from a temporary "TempAudio" object placed in the world. A one-shot's object is
 * destroyed after the clip's length, while a loop fades in and stays until it is stopped or
 * replaced, then fades out and is removed. Clicks go through PlayOnceAt, and the teleport and
 * interactable lists each keep an index to the next clip.
 */
#include "app/feedback/TesselAudioManager.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

// The source is set as the tween's target, which is how FadeOutAndRemove finds and kills a fade
// still running on it.
platform::Tween FadeVolume(platform::AudioSource* source, float end, float duration) {
    return platform::Tweens::To<float>([source] { return source->volume; },
                                       [source](const float& v) { source->volume = v; }, end, duration)
        .SetTarget(static_cast<const platform::Object*>(source))
        .SetEase(platform::Ease::InOutSine);
}

}  // namespace

platform::AudioSource* TesselAudioManager::PlayClipAtPoint(const ClipPtr& clip, float x, float y, float z,
                                                           bool loop) {
    // A clip that is not set makes no sound and gives null, so callers need not check it first.
    if (!clip) {
        return nullptr;
    }
    platform::Entity* holder = platform::Entity::Create("TempAudio");
    holder->SetPosition({x, y, z});
    auto* source = holder->AddComponent<platform::AudioSource>();
    source->clip = clip;
    source->loop = loop;
    source->rolloffMode = platform::AudioRolloffMode::Linear;
    source->spatialBlend = 1.0f;
    if (loop) {
        source->volume = 0.0f;
        // A loop that is replaced would otherwise play on for ever: it goes as a stopped loop does.
        if (platform::AudioSource* replaced = LoopingAudioSource.Get(); replaced && replaced != source) {
            FadeOutAndRemove(replaced);
        }
        LoopingAudioSource = source;
        FadeVolume(source, 1.0f, kLoopFadeInSeconds);
    } else {
        platform::Destroy(holder, clip->Length());
    }
    source->Play();
    return source;
}

void TesselAudioManager::StopAudioClip() {
    // The Ref is not cleared on a stop and still finds the source while it fades, so a second stop
    // restarts the fade out from the current volume.
    platform::AudioSource* source = LoopingAudioSource.Get();
    if (!source) {
        return;
    }
    FadeOutAndRemove(source);
}

void TesselAudioManager::FadeOutAndRemove(platform::AudioSource* source) {
    // Without this a running fade in would go on writing the volume against the fade out.
    platform::Tweens::Kill(static_cast<const platform::Object*>(source));
    platform::Ref<platform::Entity> holder(source->entity());
    FadeVolume(source, 0.0f, kLoopFadeOutSeconds).OnComplete([holder] {
        if (holder) {
            platform::Destroy(holder.Get());
        }
    });
}

void TesselAudioManager::PlayOnceAt(const ClipPtr& clip, platform::Entity* object) {
    if (!object) {
        return;
    }
    // The position is read once, so the sound stays where the object was when it was clicked.
    glm::vec3 at = object->Position();
    PlayClipAtPoint(clip, at.x, at.y, at.z, false);
}

void TesselAudioManager::PlayMinorClick(platform::Entity* object) {
    PlayOnceAt(MinorClickAudioClip, object);
}
void TesselAudioManager::PlayMediumClick(platform::Entity* object) {
    PlayOnceAt(MediumClickAudioClip, object);
}
void TesselAudioManager::PlayFold(platform::Entity* object) {
    PlayOnceAt(FoldAudioClip, object);
}

void TesselAudioManager::TeleportationOrInteractableClicked(bool teleport, platform::Entity* object) {
    if (teleport) {
        StopAllRoutines();  // cancels a pending reset
        if (TeleportationClickedAudioClips.empty()) {
            return;
        }
        auto count = static_cast<int32_t>(TeleportationClickedAudioClips.size());
        // Keeps the index inside the list if it was set out of range or the list became shorter:
        // index 4 with 3 clips plays the last one.
        TeleportationClickedIndex = std::clamp(TeleportationClickedIndex, 0, count - 1);
        PlayOnceAt(TeleportationClickedAudioClips[static_cast<size_t>(TeleportationClickedIndex)], object);
        // With 3 clips, the first two clicks start the reset timer; the third brings the index to
        // 3, which wraps to 0 and needs no timer.
        if (++TeleportationClickedIndex < count) {
            StartRoutine(ResetTeleportSequenceLater());
        } else {
            TeleportationClickedIndex = 0;
        }
        return;
    }
    if (InteractableClickedAudioClips.empty()) {
        return;
    }
    auto count = static_cast<int32_t>(InteractableClickedAudioClips.size());
    InteractableClickedIndex = std::clamp(InteractableClickedIndex, 0, count - 1);
    PlayOnceAt(InteractableClickedAudioClips[static_cast<size_t>(InteractableClickedIndex)], object);
    InteractableClickedIndex = (InteractableClickedIndex + 1) % count;
}

platform::Routine TesselAudioManager::ResetTeleportSequenceLater() {
    // Waits in real time, so a changed time scale does not stretch the reset.
    co_await platform::WaitForSecondsRealtime(kTeleportSequenceResetSeconds);
    TeleportationClickedIndex = 0;
}

}  // namespace tessel
