#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "training/platform/seams/TrainingSeams.h"

namespace platform {
class Animator;
class AnimatorController;
class AudioSource;
class Entity;
class OutlineHighlight;
class SkinnedMeshRenderer;
class Texture;
}  // namespace platform

namespace tessel {
class PlayerCamera;
}

namespace Mindloft {

class RobotSpawner;

// The training rooms' guide robot: it floats at its spawner's idle point, goes to the loading point
// with its loading animation while something loads, keeps facing the player, and is lent to the games
// for their own moves and animations.
//
// A move takes its duration whatever the distance; a new move replaces the one running and its
// callback. Moves run on game time, so a paused game holds the robot.
class Robot : public platform::Behaviour, public tessel::IGuideRobot {
public:
    using OnPositionReached = tessel::IGuideRobot::OnPositionReached;

    static constexpr float kArrivalSquaredDistance = 1e-10f;
    static constexpr const char* kLoadingParameter = "loading";
    static constexpr const char* kReflectionProperty = "_Reflection";
    static constexpr const char* kDiffuseColorProperty = "_DiffuseColor";
    static constexpr const char* kReflectionMultiplierProperty = "_ReflMultiplier";

    // Scene settings.
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::OutlineHighlight> _outline;
    platform::Ref<platform::AudioSource> _audioSource;
    // Material 0 is the body, material 1 the head.
    platform::Ref<platform::SkinnedMeshRenderer> _mesh;
    platform::Ref<platform::Entity> _rightHand;
    // Seconds a move takes when the caller gives no duration.
    float _movingSpeed = 1.0f;
    float _robotMoveToLoadingDuration = 1.0f;
    std::shared_ptr<const platform::AnimatorController> _defaultAnimController;
    platform::Ref<platform::Animator> hoverAnimator;

    // The robot that woke last on this device.
    static Robot* Instance() { return _instance->Get(); }

    void MoveToPosition(glm::vec3 position, OnPositionReached callback);
    void MoveToPosition(glm::vec3 position, float duration, OnPositionReached callback);
    void MoveToPoint(platform::Entity* point, OnPositionReached callback);
    void MoveToPoint(platform::Entity* point, float duration, OnPositionReached callback);
    void MoveToLoadingPoint(OnPositionReached callback) override;
    void MoveToIdlePoint(OnPositionReached callback) override;
    void Loading(bool loading) override;
    void SetAnimatorController(std::shared_ptr<const platform::AnimatorController> controller) override;

    void LookAtPlayer();
    void ShowOutline(bool show);
    void SetSpawner(RobotSpawner* spawner);
    void SetMaterialReflection(std::shared_ptr<platform::Texture> cubemap, platform::Color diffuseColor,
                               float bodyMultiplier, float headMultiplier);
    void SetDefaultMaterialReflection();

    platform::Animator* Animator() const { return _animator.Get(); }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::SkinnedMeshRenderer* Renderer() const { return _mesh.Get(); }
    platform::Entity* RightHand() const { return _rightHand.Get(); }
    bool IsOutlined() const;
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    // Whether the per-frame move and turn run now.
    bool UpdatesOn() const { return m_UpdatesOn; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForPlayer();
    void OnDeviceRecentered(tessel::PlayerCamera* camera, float height);
    void Move();
    void Arrive(glm::vec3 goal);
    void BeginMove(glm::vec3 from, glm::vec3 to, float duration, OnPositionReached callback);
    void RememberDefaultReflection();

    static inline platform::PerDevice<platform::Ref<Robot>> _instance;

    platform::Ref<RobotSpawner> _spawner;
    OnPositionReached _callback;
    platform::Ref<platform::Entity> _target;
    bool m_HasTarget = false;
    glm::vec3 _targetPosition{0.0f};
    float _currentSpeed = 0.0f;
    // A move given no time at all lands at the next update.
    bool m_ArriveAtOnce = false;
    bool _canMove = true;
    bool m_UpdatesOn = false;
    platform::Ref<tessel::PlayerCamera> m_RecenterSource;

    std::shared_ptr<platform::Texture> _defaultReflectionCubeMap;
    platform::Color _defaultDiffuseReflectionColor;
    float _defaultBodyReflectionMultiplier = 0.0f;
    float _defaultHeadReflectionMultiplier = 0.0f;

    tessel::SeamInstall<tessel::IGuideRobot> m_Install{*this};
};

}  // namespace Mindloft
