#pragma once

#include <memory>
#include <string>

#include "platform/headsetplatform/LipSyncSequence.h"

namespace tessel {

// The settings a scene gives the avatar and voice templates.
struct AvatarTemplateSettings {
    std::string localAvatar = "LocalAvatar";
    std::string remoteAvatar = "RemoteAvatar";
    std::string testAvatar = "TestAvatar";
    // Microphone level below which the local avatar's mouth rests.
    float lipMovementThreshold = 0.05f;
    std::shared_ptr<const platform::headsetplatform::CannedLipSyncSequence> lipSyncSequence;
};

// Registers the local and remote avatar, the "PhotonPlayerVoice" voice object and the test avatar
// by name (once per process: every device of it shares them).
//   local avatar: network view, platform avatar, packet view, local lip-sync context
//   remote avatar: network view, platform avatar and its remote driver, packet view, remote lip sync,
//                  follow label
//   voice object: network view, voice recorder and speaker, position view
void RegisterAvatarTemplates(const AvatarTemplateSettings& settings);

}  // namespace tessel
