/*
 * Moves the guide robot, turns it to the player, and switches its animation controller and
 * reflection. The move methods end in BeginMove, which stores the goal, speed and callback; Update
 * then steps towards the goal until Arrive closes the move and runs the callback. m_UpdatesOn
 * gates that work: it is off from Awake until the player is found or a move begins, off again on
 * arrival, and on again after a recentre.
 */
#include "training/minigames/robot/Robot.h"

#include <utility>

#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "training/minigames/robot/RobotSpawner.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"

namespace Mindloft {

namespace {

constexpr size_t kBodyMaterial = 0;
constexpr size_t kHeadMaterial = 1;

// Saves a square root, so the result must be compared with a squared limit.
float SquaredDistance(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

void Robot::Awake() {
    _instance.Get() = platform::Ref<Robot>(this);
    tessel::Seam<tessel::IGuideRobot>::Set(m_Install, *this);
    m_UpdatesOn = false;
}

void Robot::Start() {
    StartRoutine(WaitForPlayer());
}

platform::Routine Robot::WaitForPlayer() {
    while (!tessel::Player::Instance()) {
        co_await platform::NextFrame();
    }
    if (tessel::PlayerCamera* camera = tessel::Player::Instance()->Camera()) {
        camera->DeviceRecentered.Add(this, &Robot::OnDeviceRecentered);
        // Kept so that OnDestroy unsubscribes from the very camera subscribed to here.
        m_RecenterSource = platform::Ref<tessel::PlayerCamera>(camera);
    }
    m_UpdatesOn = true;
    // SetDefaultMaterialReflection writes these values back later, so they must be read before a
    // game changes the reflection.
    RememberDefaultReflection();
}

void Robot::OnDestroy() {
    if (m_RecenterSource) {
        m_RecenterSource->DeviceRecentered.Remove(this, &Robot::OnDeviceRecentered);
    }
}

void Robot::OnDeviceRecentered(tessel::PlayerCamera*, float) {
    // Arrival stopped the updates, so without this the robot would not turn to the player's new
    // place.
    m_UpdatesOn = true;
}

void Robot::Update() {
    if (!m_UpdatesOn) {
        return;
    }
    if (_canMove) {
        Move();
    }
    // Runs after the move so that the robot turns from its new position, and still runs in the
    // frame where Arrive switches updates off.
    LookAtPlayer();
}

void Robot::Move() {
    // A target's position is read afresh each frame, so a moving point is followed. If the point
    // is gone, the position saved when the move began is used.
    const glm::vec3 goal = m_HasTarget && _target ? _target->Position() : _targetPosition;
    glm::vec3 position = entity()->Position();
    if (m_ArriveAtOnce) {
        position = goal;
    } else {
        const float step = static_cast<float>(platform::Time::DeltaTime()) * _currentSpeed;
        position = platform::math::MoveTowards(position, goal, step);
    }
    entity()->SetPosition(position);
    // Close enough counts as arrived; the robot is then put exactly on the goal.
    if (SquaredDistance(position, goal) < kArrivalSquaredDistance) {
        entity()->SetPosition(goal);
        Arrive(goal);
    }
}

// The robot settles before the callback runs, so a move the callback starts keeps its own callback.
void Robot::Arrive(glm::vec3 goal) {
    OnPositionReached callback = std::move(_callback);
    _callback = nullptr;
    m_ArriveAtOnce = false;
    m_UpdatesOn = false;
    // Compares the entity itself, not its position: a plain move to the same spot does not count
    // as reaching the idle point.
    const bool atIdlePoint = m_HasTarget && _spawner && _target && _target.Get() == _spawner->IdlePoint();
    if (atIdlePoint) {
        Loading(false);
    }
    if (callback) {
        callback(this, goal);
    }
}

// Turns a duration in seconds into a speed: 3 m in 2 s gives 1.5 m/s. A duration of zero or less
// jumps to the goal in the next moving Update, so the callback does not run inside this call. A
// new move replaces the pending callback, which is then never called.
void Robot::BeginMove(glm::vec3 from, glm::vec3 to, float duration, OnPositionReached callback) {
    _callback = std::move(callback);
    m_ArriveAtOnce = duration <= 0.0f;
    _currentSpeed = m_ArriveAtOnce ? 0.0f : glm::length(to - from) / duration;
    _targetPosition = to;
    m_UpdatesOn = true;
}

void Robot::MoveToPosition(glm::vec3 position, OnPositionReached callback) {
    // _movingSpeed is passed as the duration, so a larger value makes a slower move.
    MoveToPosition(position, _movingSpeed, std::move(callback));
}

void Robot::MoveToPosition(glm::vec3 position, float duration, OnPositionReached callback) {
    _target = nullptr;
    m_HasTarget = false;
    BeginMove(entity()->Position(), position, duration, std::move(callback));
}

void Robot::MoveToPoint(platform::Entity* point, OnPositionReached callback) {
    MoveToPoint(point, _movingSpeed, std::move(callback));
}

void Robot::MoveToPoint(platform::Entity* point, float duration, OnPositionReached callback) {
    if (!point) {
        // With no point the robot moves to where it already stands, so the callback still comes
        // through the usual arrival.
        MoveToPosition(entity()->Position(), duration, std::move(callback));
        return;
    }
    _target = platform::Ref<platform::Entity>(point);
    m_HasTarget = true;
    BeginMove(entity()->Position(), point->Position(), duration, std::move(callback));
}

void Robot::MoveToLoadingPoint(OnPositionReached callback) {
    // Set before the move, so the loading state is on during the way there.
    Loading(true);
    MoveToPoint(_spawner ? _spawner->LoadingPoint() : nullptr, _robotMoveToLoadingDuration,
                std::move(callback));
}

void Robot::MoveToIdlePoint(OnPositionReached callback) {
    Loading(false);
    MoveToPoint(_spawner ? _spawner->IdlePoint() : nullptr, _movingSpeed, std::move(callback));
}

void Robot::Loading(bool loading) {
    if (!_animator) {
        return;
    }
    // Only turning loading on brings back the default controller. Turning it off leaves a game's
    // controller installed, and the check below then keeps the loading parameter from being set on
    // it.
    if (loading && _animator->Controller() != _defaultAnimController) {
        _animator->SetController(_defaultAnimController);
    }
    if (_defaultAnimController && _animator->Controller() == _defaultAnimController) {
        _animator->SetBool(kLoadingParameter, loading);
    }
}

void Robot::SetAnimatorController(std::shared_ptr<const platform::AnimatorController> controller) {
    if (_animator) {
        _animator->SetController(std::move(controller));
    }
}

void Robot::LookAtPlayer() {
    tessel::Player* player = tessel::Player::Instance();
    if (!player) {
        return;
    }
    glm::vec3 eyes = player->entity()->Position() + glm::vec3(0.0f, player->Height(), 0.0f);
    // Skipped when the robot is almost at the player's eyes, where there is no usable direction to
    // look in.
    if (SquaredDistance(eyes, entity()->Position()) > kArrivalSquaredDistance) {
        entity()->LookAt(eyes);
    }
}

void Robot::ShowOutline(bool show) {
    if (_outline) {
        _outline->SetEnabled(show);
    }
}

bool Robot::IsOutlined() const {
    return _outline && _outline->Enabled();
}

void Robot::SetSpawner(RobotSpawner* spawner) {
    _spawner = platform::Ref<RobotSpawner>(spawner);
}

void Robot::RememberDefaultReflection() {
    // Body and head use slots 0 and 1, so at least two materials are needed; with fewer, the
    // stored defaults stay as they were.
    if (!_mesh || _mesh->SharedMaterials().size() <= kHeadMaterial) {
        return;
    }
    std::vector<std::shared_ptr<platform::Material>> materials = _mesh->GetMaterials();
    if (!materials[kBodyMaterial] || !materials[kHeadMaterial]) {
        return;
    }
    _defaultReflectionCubeMap = materials[kBodyMaterial]->GetTexture(kReflectionProperty);
    _defaultDiffuseReflectionColor = materials[kBodyMaterial]->GetColor(kDiffuseColorProperty);
    _defaultBodyReflectionMultiplier = materials[kBodyMaterial]->GetFloat(kReflectionMultiplierProperty);
    _defaultHeadReflectionMultiplier = materials[kHeadMaterial]->GetFloat(kReflectionMultiplierProperty);
}

void Robot::SetMaterialReflection(std::shared_ptr<platform::Texture> cubemap, platform::Color diffuseColor,
                                  float bodyMultiplier, float headMultiplier) {
    if (!_mesh || _mesh->SharedMaterials().size() <= kHeadMaterial) {
        return;
    }
    std::vector<std::shared_ptr<platform::Material>> materials = _mesh->GetMaterials();
    if (!materials[kBodyMaterial] || !materials[kHeadMaterial]) {
        return;
    }
    materials[kBodyMaterial]->SetTexture(kReflectionProperty, cubemap);
    materials[kHeadMaterial]->SetTexture(kReflectionProperty, cubemap);
    // The diffuse colour goes to the body alone, while the cubemap goes to both and each has its
    // own multiplier.
    materials[kBodyMaterial]->SetColor(kDiffuseColorProperty, diffuseColor);
    materials[kBodyMaterial]->SetFloat(kReflectionMultiplierProperty, bodyMultiplier);
    materials[kHeadMaterial]->SetFloat(kReflectionMultiplierProperty, headMultiplier);
}

void Robot::SetDefaultMaterialReflection() {
    SetMaterialReflection(_defaultReflectionCubeMap, _defaultDiffuseReflectionColor,
                          _defaultBodyReflectionMultiplier, _defaultHeadReflectionMultiplier);
}

}  // namespace Mindloft
