#pragma once

#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/minigames/memorywall/MaterialsDispenser.h"
#include "training/platform/audio/SFX.h"

namespace platform {
class MeshRenderer;
class Rigidbody;
}  // namespace platform

namespace tessel {
class PointerHitable;
}

namespace Mindloft::Audio {
class SFXPlayer;
}

namespace Mindloft::MiniGames::MemoryWall {

class TileAnimator;

// One tile of the wall: picked by a click of the training pointer, with hover and result looks, its
// sounds, and a timed flight to a pose local to the grid.
//
// Its flight runs on game time in its own frame update, which runs only while it flies; the arrival
// callback is called once, in the frame the tile reaches its target, and is dropped when a new flight
// or an immediate placement replaces the flight.
class Tile : public platform::Behaviour {
public:
    using MaterialType = MaterialsDispenser::MaterialType;
    using OnSelected = std::function<void(Tile* tile)>;
    using OnReachedTarget = std::function<void(Tile* tile, glm::vec3 target)>;

    static constexpr float kArrivalDistance = 0.01f;

    // Scene settings.
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Ref<platform::MeshRenderer> _renderer;
    platform::Ref<tessel::PointerHitable> _pointerHitable;
    platform::Ref<TileAnimator> _animator;
    float _width = 1.0f;
    float _height = 1.0f;

    // One handler each; raised only when set.
    OnSelected Selected;
    OnReachedTarget ReachedTarget;

    int32_t Index = 0;
    int32_t Row = 0;
    int32_t Col = 0;
    bool IsSelected = false;

    void Move(glm::vec3 targetPosition, glm::quat targetRotation, float duration, OnReachedTarget callback);
    // Sets the local pose at once; a flight under way ends without its callback.
    void Transform(glm::vec3 position, glm::quat rotation);

    void Highlight(bool lit, bool soft);
    void Select(bool success);
    void Success();
    void Reset();
    void Drop();
    void Enable(bool enable);
    void SetMaterial(MaterialType type);

    void SetMaterialsDispenser(MaterialsDispenser* dispenser);
    void SetSFXPlayer(Audio::SFXPlayer* player);

    bool IsMoving() const { return m_IsMoving; }
    bool IsHovered() const { return _hovered; }
    // The renderer's shared material is the dispenser's material of that look.
    bool HasMaterial(MaterialType type) const;

    // The pointer target's events.
    void OnHoverEntered(tessel::PointerHitable* sender);
    void OnHoverExited(tessel::PointerHitable* sender);
    void OnClicked(tessel::PointerHitable* sender);

protected:
    void Awake() override;
    void Update() override;

private:
    void PlaySound(Audio::SFX::MemoryWall sound) const;

    platform::Ref<MaterialsDispenser> m_Dispenser;
    platform::Ref<Audio::SFXPlayer> m_SfxPlayer;

    OnReachedTarget m_Callback;
    bool m_IsMoving = false;
    double m_StartTime = 0.0;
    float m_Duration = 0.0f;
    float m_MoveSpeed = 0.0f;
    float m_TurnSpeed = 0.0f;
    float m_TotalDistance = 0.0f;
    float m_TotalAngle = 0.0f;
    glm::vec3 m_StartPosition{0.0f};
    glm::vec3 m_TargetPosition{0.0f};
    glm::quat m_StartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat m_TargetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _hovered = false;
};

}  // namespace Mindloft::MiniGames::MemoryWall
