/*
 * Moves another player's mouth along a canned sequence. Each LateUpdate picks one frame of the
 * sequence and keeps it in currentFrame; UpdateFacewave, called from elsewhere, turns the kept
 * frame into sixteen face weights and hands them to the avatar. The frame position comes from the
 * audio source on this same object, while the speaker found through the avatar's owner tells
 * whether that audio counts.
 */
#include "rooms/room/LipSyncCannedContext.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/VoiceSpeaker.h"

namespace tessel {

void LipSyncCannedContext::LateUpdate() {
    if (!currentSequence) {
        return;
    }
    if (!m_Speaker) {
        FindSpeaker();
    }
    // Time 0 is the resting position: a missing speaker, a silent one or a missing audio source
    // ends up here.
    float at = 0.0f;
    if (m_Speaker && m_Speaker->IsPlaying()) {
        auto* audio = GetComponent<platform::AudioSource>();
        at = audio ? audio->Time() : 0.0f;
    }
    if (const platform::headsetplatform::LipSyncFrame* frame = currentSequence->FrameAt(at)) {
        currentFrame = *frame;
    }
}

// The voice object owned by the avatar's player.
void LipSyncCannedContext::FindSpeaker() {
    auto* avatarView = GetComponent<platform::relay::NetworkView>();
    if (!avatarView) {
        return;
    }
    for (platform::relay::VoiceSpeaker* speaker : platform::FindAll<platform::relay::VoiceSpeaker>()) {
        auto* view = speaker->GetComponent<platform::relay::NetworkView>();
        // Owner numbers tie voice to avatar. When nothing matches, m_Speaker stays empty and the
        // next LateUpdate searches again.
        if (view && view->OwnerActor() == avatarView->OwnerActor() &&
            !speaker->entity()->IsDestroyPending()) {
            m_Speaker = platform::Ref<platform::relay::VoiceSpeaker>(speaker);
            return;
        }
    }
}

void LipSyncCannedContext::UpdateFacewave() {
    if (!m_Avatar || !m_Avatar->AssetsLoaded()) {
        return;
    }
    const std::vector<float>& values = currentFrame.visemes;
    if (values.size() != kFrameVisemes) {
        std::string list;
        for (float value : values) {
            list += (list.empty() ? "" : ", ") + std::to_string(value);
        }
        platform::Log::Error("Unexpected number of visemes " + list);
        return;
    }
    std::copy(values.begin(), values.end(), visemes.begin());
    // Slots 0 to 14 come from the frame, slot 15 from the laughter score.
    visemes[kFrameVisemes] = m_Avatar->LaughterEnabled() ? currentFrame.laughterScore : 0.0f;
    Visemes& runtime = *RuntimeVisemes;
    std::copy(visemes.begin(), visemes.end(), runtime.visemeParams.begin());
    m_Avatar->SetVisemes(runtime.visemeParams.data(), VISEME_COUNT);
}

}  // namespace tessel
