/*
 * Builds the entity trees for the local, remote and test avatars and the player voice in code, and
 * registers each builder under a template name. The networked ones carry a NetworkView on their
 * root. Within a tree, components are created first and then handed to each other as references,
 * so the avatar must exist before the lip sync and the follow label that point to it.
 * RegisterAvatarTemplates is the only entry point; the builders run later, whenever a template is
 * created by name.
 */
#include "rooms/room/AvatarTemplates.h"

#include <mutex>

#include "app/ui/Style.h"
#include "platform/core/Entity.h"
#include "platform/headsetplatform/PlatformAvatar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/VoiceRecorder.h"
#include "platform/relay/VoiceSpeaker.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/people/AvatarUiController.h"
#include "rooms/people/FollowModeButton.h"
#include "rooms/people/FollowModeController.h"
#include "rooms/room/LipSyncCannedContext.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/room/OVRLipSyncContextCanned.h"
#include "rooms/room/PhotonAvatarView.h"
#include "rooms/room/PhotonVoiceTransformView.h"

namespace tessel {

namespace {

using platform::headsetplatform::PlatformAvatar;

// Unlike the remote avatar, this one has no AvatarRemoteDriver and no follow label, and its lip
// sync also takes a movement threshold from the settings.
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

// The follow label over a remote avatar: a collider on the avatar layer (moved to the chest once the
// avatar loads) and, shown while the pointer is on it, a small canvas with the follow button.
void AddFollowLabel(platform::Entity* root, PlatformAvatar* avatar) {
    auto* label = root->AddComponent<AvatarUiController>();
    label->m_Avatar = platform::Ref<PlatformAvatar>(avatar);
    platform::Entity* hit = platform::Entity::Create("FollowCollider", root);
    // The layer name comes from FollowModeController, so the collider and the code that looks for
    // avatars agree on it.
    hit->SetLayer(platform::LayerMask::NamedLayer(FollowModeController::kAvatarLayer));
    label->m_Collider = platform::Ref<platform::Collider>(
        hit->AddComponent<platform::BoxCollider>(glm::vec3(0.5f, 0.6f, 0.4f)));

    platform::Entity* canvas = platform::Entity::Create("FollowLabel", root);
    canvas->SetLocalPosition({0.0f, 1.9f, 0.0f});
    // Shrinks canvas units to the avatar's scale: the 160 by 50 label becomes 0.32 by 0.1, placed
    // 1.9 above the avatar's root.
    canvas->SetLocalScale(glm::vec3(0.002f));
    canvas->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({160, 50});
    canvas->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
    label->m_Raycaster = platform::Ref<platform::ui::GraphicRaycaster>(
        canvas->AddComponent<platform::pointerkit::KitGraphicRaycaster>());
    // A separate entity under the canvas, so the label's controller can address the visible
    // content apart from the canvas and its raycaster.
    platform::Entity* container = platform::Entity::Create("UiContainer", canvas);
    container->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({160, 50});
    label->m_UiContainer = platform::Ref<platform::Entity>(container);
    platform::Entity* buttonObject = platform::Entity::Create("FollowButton", container);
    buttonObject->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({160, 50});
    // An opaque face of the kit's buttons under dark words: readable over any backdrop, and what the
    // pointer hits.
    auto* face = buttonObject->AddComponent<platform::ui::Image>();
    auto* button = buttonObject->AddComponent<platform::ui::Button>();
    button->SetTargetGraphic(face);
    button->SetColors(kit::ButtonColors());
    auto* follow = buttonObject->AddComponent<FollowModeButton>();
    follow->m_Button = platform::Ref<platform::ui::Button>(button);
    label->m_FollowButton = platform::Ref<FollowModeButton>(follow);
    platform::Entity* textObject = platform::Entity::Create("Label", buttonObject);
    textObject->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({160, 50});
    auto* text = textObject->AddComponent<platform::ui::Text>();
    text->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    // The words lie over the face and would otherwise catch the pointer in its place.
    text->SetRaycastTarget(false);
    text->SetText(AvatarUiController::kFollowText);
    text->SetColor(kit::Style::ButtonText);
    // Starts at the controller's own normal size, so the two cannot drift apart if that field's
    // default changes.
    text->SetFontSize(label->m_NormalFontSize);
    label->m_FollowButtonText = platform::Ref<platform::ui::Text>(text);
}

// The copy of a player that others see. The driver is added for remote movement, and the follow
// label comes last because it needs the finished avatar component.
platform::Entity* BuildRemoteAvatar(const AvatarTemplateSettings& settings) {
    platform::Entity* root = platform::Entity::Create(settings.remoteAvatar);
    root->AddComponent<platform::relay::NetworkView>();
    auto* avatar = root->AddComponent<PlatformAvatar>();
    root->AddComponent<platform::headsetplatform::AvatarRemoteDriver>();
    root->AddComponent<PhotonAvatarView>();
    auto* lipSync = root->AddComponent<LipSyncCannedContext>();
    lipSync->m_Avatar = platform::Ref<PlatformAvatar>(avatar);
    lipSync->currentSequence = settings.lipSyncSequence;
    AddFollowLabel(root, avatar);
    return root;
}

// Recorder and speaker sit on the same template, so one networked entity has both ends of a
// person's voice. It needs no settings, and its name is the room controller's constant.
platform::Entity* BuildPlayerVoice() {
    platform::Entity* root =
        platform::Entity::Create(MultiplayerPhotonOculusController::kPlayerVoiceTemplate);
    root->AddComponent<platform::relay::NetworkView>();
    root->AddComponent<platform::relay::VoiceRecorder>();
    root->AddComponent<platform::relay::VoiceSpeaker>();
    root->AddComponent<PhotonVoiceTransformView>();
    return root;
}

// Has no NetworkView, lip sync or label, so it is a plain avatar outside the relay.
platform::Entity* BuildTestAvatar(const AvatarTemplateSettings& settings) {
    platform::Entity* root = platform::Entity::Create(settings.testAvatar);
    root->AddComponent<PlatformAvatar>();
    return root;
}

}  // namespace

// Only the first call in the process counts; a later call with different settings changes nothing.
void RegisterAvatarTemplates(const AvatarTemplateSettings& settings) {
    static std::once_flag registered;
    // The settings are copied into this lambda and again into each builder that needs them,
    // because the builders run long after the caller's object may be gone.
    std::call_once(registered, [settings] {
        platform::TemplateRegistry::Register(settings.localAvatar,
                                             [settings] { return BuildLocalAvatar(settings); });
        platform::TemplateRegistry::Register(settings.remoteAvatar,
                                             [settings] { return BuildRemoteAvatar(settings); });
        platform::TemplateRegistry::Register(MultiplayerPhotonOculusController::kPlayerVoiceTemplate,
                                             BuildPlayerVoice, 1);  // one voice per person
        platform::TemplateRegistry::Register(settings.testAvatar,
                                             [settings] { return BuildTestAvatar(settings); });
    });
}

}  // namespace tessel
