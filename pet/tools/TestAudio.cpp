/*
 * Plays one looping sound through the tagged audio manager and stops it by the id that PlaySound
 * returned. Starting stops the previous sound first, since one id is kept and an overwritten one
 * could no longer be stopped.
 */
#include "pet/tools/TestAudio.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "toolkit/audio/KFAudio.h"

namespace tessel {

Kettleforge::Audio::KFAudio* TestAudio::MyKFAudio() {
    // The lookup is repeated while the reference is empty, so a manager that appears later is
    // still found.
    if (!myKFAudio) {
        platform::Entity* tagged = platform::FindWithTag(Kettleforge::Audio::KFAudio::Tag);
        myKFAudio = tagged ? tagged->GetComponent<Kettleforge::Audio::KFAudio>() : nullptr;
    }
    return myKFAudio.Get();
}

void TestAudio::StartQuorvel() {
    StopQuorvel();
    if (Kettleforge::Audio::KFAudio* audio = MyKFAudio()) {
        currentId = audio->PlaySound(AudioKey, 0.0f, 1.0f, nullptr, std::nullopt, true, kPauseBetweenClips);
    }
}

void TestAudio::StopQuorvel() {
    if (!currentId) {
        return;
    }
    if (Kettleforge::Audio::KFAudio* audio = MyKFAudio()) {
        audio->StopSound(*currentId, 0.0f);
    }
    // Cleared even when no manager was found, so a stale id is not used again.
    currentId.reset();
}

}  // namespace tessel
