#include "rooms/room/AvatarTemplates.h"

#include <mutex>

#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/VoiceRecorder.h"
#include "platform/relay/VoiceSpeaker.h"
#include "platform/scenes/SceneRegistry.h"
#include "rooms/room/LipSyncCannedContext.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/room/OVRLipSyncContextCanned.h"
#include "rooms/room/PhotonAvatarView.h"
#include "rooms/room/PhotonVoiceTransformView.h"

namespace tessel {

namespace {

using platform::headsetplatform::PlatformAvatar;

platform::Entity* BuildLocalAvatar(const AvatarTemplateSettings& settings) {
    platform::Entity* root = platform::Entity::Create(settings.localAvatar);
    root->AddComponent<platform::relay::NetworkView>();
    auto* avatar = root->AddComponent<PlatformAvatar>();
    root->AddComponent<PhotonAvatarView>();
    auto* lipSync = root->AddComponent<OVRLipSyncContextCanned>();
    lipSync->m_Avatar = platform::Ref<PlatformAvatar>(avatar);
    lipSync->m_LipMovementThreshold = settings.lipMovementThreshold;
    lipSync->currentSequence = settings.lipSyncSequence;
    return root;
}

platform::Entity* BuildRemoteAvatar(const AvatarTemplateSettings& settings) {
    platform::Entity* root = platform::Entity::Create(settings.remoteAvatar);
    root->AddComponent<platform::relay::NetworkView>();
    auto* avatar = root->AddComponent<PlatformAvatar>();
    root->AddComponent<platform::headsetplatform::AvatarRemoteDriver>();
    root->AddComponent<PhotonAvatarView>();
    auto* lipSync = root->AddComponent<LipSyncCannedContext>();
    lipSync->m_Avatar = platform::Ref<PlatformAvatar>(avatar);
    lipSync->currentSequence = settings.lipSyncSequence;
    return root;
}

platform::Entity* BuildPlayerVoice() {
    platform::Entity* root =
        platform::Entity::Create(MultiplayerPhotonOculusController::kPlayerVoiceTemplate);
    root->AddComponent<platform::relay::NetworkView>();
    root->AddComponent<platform::relay::VoiceRecorder>();
    root->AddComponent<platform::relay::VoiceSpeaker>();
    root->AddComponent<PhotonVoiceTransformView>();
    return root;
}

platform::Entity* BuildTestAvatar(const AvatarTemplateSettings& settings) {
    platform::Entity* root = platform::Entity::Create(settings.testAvatar);
    root->AddComponent<PlatformAvatar>();
    return root;
}

}  // namespace

void RegisterAvatarTemplates(const AvatarTemplateSettings& settings) {
    static std::once_flag registered;
    std::call_once(registered, [settings] {
        platform::TemplateRegistry::Register(settings.localAvatar,
                                             [settings] { return BuildLocalAvatar(settings); });
        platform::TemplateRegistry::Register(settings.remoteAvatar,
                                             [settings] { return BuildRemoteAvatar(settings); });
        platform::TemplateRegistry::Register(MultiplayerPhotonOculusController::kPlayerVoiceTemplate,
                                             BuildPlayerVoice);
        platform::TemplateRegistry::Register(settings.testAvatar,
                                             [settings] { return BuildTestAvatar(settings); });
    });
}

}  // namespace tessel
