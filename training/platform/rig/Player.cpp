/*
 * Creates the rig from its template, keeps track of the current rig of the device and passes
 * enable, pause and post-effect requests on to the rig's parts. Each part is looked up through its
 * reference at the time of the call and skipped when absent. Awake makes the newest rig current
 * and retires the earlier one, and OnDestroy gives the slot up only if it is still its own.
 */
#include "training/platform/rig/Player.h"

#include <string>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneManager.h"
#include "platform/text/EnumNames.h"
#include "training/platform/rig/ControllerManager.h"
#include "training/platform/rig/InputModule.h"
#include "training/platform/rig/PlayerCamera.h"

namespace tessel {

Player* Player::ToInstance(DeviceFamily family) {
    const std::string templateName = kTemplatePrefix + platform::EnumToString(family);
    if (!platform::Resources::HasTemplate(templateName)) {
        platform::Log::Warning("No player rig for " + platform::EnumToString(family) + " (" + templateName +
                               ")");
        return nullptr;
    }
    platform::Entity* copy =
        platform::Instantiate(templateName, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return copy ? copy->GetComponent<Player>() : nullptr;
}

float Player::Height() const {
    PlayerCamera* camera = _playerCamera.Get();
    // Both heights are in world space, so moving the root cancels out: a camera at 1.62 over a
    // root at 0.5 gives 1.12. The 0 returned without a camera is what PlayerCamera and
    // PlayerAlignedTransform take as "no height yet".
    return camera ? camera->Position().y - entity()->Position().y : 0.0f;
}

void Player::Enable(bool enable) {
    // The class needs its namespace here because inside Player the plain name finds the method
    // ControllerManager().
    if (tessel::ControllerManager* controllers = _controllerManager.Get()) {
        controllers->Enable(enable, ControllerType::Left);
        controllers->Enable(enable, ControllerType::Right);
    }
    if (InputModule* module = _inputModule.Get()) {
        module->Enable(enable);
    }
}

void Player::Pause(bool pause) {
    m_IsPaused = pause;
    if (tessel::ControllerManager* controllers = _controllerManager.Get()) {
        controllers->Pause(pause);
    }
    if (PlayerCamera* camera = _playerCamera.Get()) {
        camera->Pause(pause);
    }
}

platform::Entity* Player::MainCamera() const {
    PlayerCamera* camera = _playerCamera.Get();
    platform::Camera* headset = camera ? camera->MainCamera() : nullptr;
    return headset ? headset->entity() : nullptr;
}

void Player::TogglePostEffect(bool enable) {
    if (platform::PostProcessEffect* effect = _postEffect.Get()) {
        effect->SetEnabled(enable);
    }
}

void Player::SetPostEffectProfile(std::shared_ptr<platform::PostProcessProfile> profile) {
    if (platform::PostProcessEffect* effect = _postEffect.Get()) {
        effect->SetProfile(std::move(profile));
    }
}

std::shared_ptr<platform::PostProcessProfile> Player::PostEffectProfile() const {
    platform::PostProcessEffect* effect = _postEffect.Get();
    return effect ? effect->Profile() : nullptr;
}

void Player::Awake() {
    if (Player* earlier = Instance(); earlier && earlier != this) {
        // Destroys the Player component, not its entity, so the earlier rig's object stays in the
        // scene.
        platform::Destroy(earlier);
    }
    _instance = platform::Ref<Player>(this);
    Seam<IPlayerRig>::Set(m_Install, *this);
}

void Player::OnDestroy() {
    // A replaced rig finds its successor in the slot and must leave it there; without this check
    // its destruction would clear the current rig.
    if (_instance->Raw() == this) {
        _instance = platform::Ref<Player>();
    }
}

}  // namespace tessel
