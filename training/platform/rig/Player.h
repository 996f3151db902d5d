#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/render/PostProcessEffect.h"
#include "training/platform/rig/DeviceFamily.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

class ControllerManager;
class InputModule;
class InputSystem;
class PlayerCamera;

// The user's body in a training scene: a root at floor level with the headset camera, the two hand
// controllers, the input system, the UI input module and a post-processing effect. The newest rig to
// wake is the one the programme uses.
class Player : public platform::Behaviour, public IPlayerRig {
public:
    static constexpr const char* kTemplatePrefix = "Prefabs/Player_";

    platform::Ref<PlayerCamera> _playerCamera;
    platform::Ref<tessel::ControllerManager> _controllerManager;
    // The rig's input system; held for the scene.
    platform::Ref<InputSystem> _inputSystem;
    platform::Ref<InputModule> _inputModule;
    platform::Ref<platform::PostProcessEffect> _postEffect;
    float _bellyHeightPercent = 0.6f;

    // The current rig of this device, or none.
    static Player* Instance() { return _instance->Get(); }
    // Creates the rig of a family from its template ("Prefabs/Player_Oculus") at the world origin;
    // none when there is no template or the copy has no Player.
    static Player* ToInstance(DeviceFamily family);

    PlayerCamera* Camera() const { return _playerCamera.Get(); }
    tessel::ControllerManager* ControllerManager() const { return _controllerManager.Get(); }
    // The headset camera's height above the rig root, in metres.
    float Height() const;
    float BellyHeight() const { return Height() * _bellyHeightPercent; }
    bool IsPaused() const { return m_IsPaused; }

    void Enable(bool enable) override;
    void Pause(bool pause);
    platform::Entity* MainCamera() const override;

    void TogglePostEffect(bool enable);
    void SetPostEffectProfile(std::shared_ptr<platform::PostProcessProfile> profile);
    std::shared_ptr<platform::PostProcessProfile> PostEffectProfile() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline platform::PerDevice<platform::Ref<Player>> _instance;
    bool m_IsPaused = false;
    SeamInstall<IPlayerRig> m_Install{*this};
};

}  // namespace tessel
