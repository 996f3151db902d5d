/*
 * Moves a wall tile, answers the pointer and shows results. Pointer events come in through the
 * handlers added in Awake; a click only marks the tile and raises Selected, and the look of the
 * result comes from a later call to Select. Move stores a flight that Update carries out frame by
 * frame. Looks go through SetMaterial, and the hover code reads the present look back from the
 * renderer, so no separate field holds it. The dispenser and sound player have to be handed in
 * before looks and sounds take effect.
 */
#include "training/minigames/memorywall/Tile.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/memorywall/TileAnimator.h"
#include "training/platform/audio/SFXPlayer.h"
#include "training/platform/rig/PointerHitable.h"

namespace Mindloft::MiniGames::MemoryWall {

using Sound = Audio::SFX::MemoryWall;

namespace {

// Normalised linear interpolation along the shorter way between two rotations.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t) {
    // A quaternion and its negative are the same rotation. A negative dot product means the blend
    // would take the long way round, so one end is negated.
    if (glm::dot(from, to) < 0.0f) {
        to = -to;
    }
    return glm::normalize(from * (1.0f - t) + to * t);
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The absolute value treats q and -q as equal, and the cap at 1 keeps rounding from giving
    // acos a value it answers with NaN. A dot product of 0.7071 gives 45 degrees, doubled to 90.
    const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(dot));
}

}  // namespace

void Tile::Awake() {
    if (_pointerHitable) {
        _pointerHitable->HoverEntered.Add(this, &Tile::OnHoverEntered);
        _pointerHitable->HoverExited.Add(this, &Tile::OnHoverExited);
        _pointerHitable->Clicked.Add(this, &Tile::OnClicked);
    }
}

// --- Flight ---

void Tile::Move(glm::vec3 targetPosition, glm::quat targetRotation, float duration,
                OnReachedTarget callback) {
    platform::Entity* self = entity();
    m_Callback = std::move(callback);
    m_TargetPosition = targetPosition;
    m_TargetRotation = targetRotation;
    // The flight starts from the present local pose, so a tile redirected in mid-flight goes on
    // from where it is without a jump.
    m_StartPosition = self->LocalPosition();
    m_StartRotation = self->LocalRotation();
    m_StartTime = platform::Time::Now();
    m_Duration = duration;
    m_TotalDistance = glm::distance(m_StartPosition, m_TargetPosition);
    m_TotalAngle = AngleBetween(m_StartRotation, m_TargetRotation);
    m_MoveSpeed = duration > 0.0f ? m_TotalDistance / duration : 0.0f;
    m_TurnSpeed = duration > 0.0f ? m_TotalAngle / duration : 0.0f;
    m_IsMoving = true;
    // Reset leaves the tile's object inactive, so a flight has to switch it on again.
    Enable(true);
}

void Tile::Transform(glm::vec3 position, glm::quat rotation) {
    // The flight is ended before the pose is set; otherwise the next Update would put the tile
    // back on its old path.
    m_IsMoving = false;
    m_Callback = nullptr;
    entity()->SetLocalPosition(position);
    entity()->SetLocalRotation(rotation);
}

void Tile::Update() {
    if (!m_IsMoving) {
        return;
    }
    platform::Entity* self = entity();
    const double elapsed = platform::Time::Now() - m_StartTime;
    // The pose is worked out from the start and the elapsed time, not added up per frame, so frame
    // rate does not change the path. One second into a four-second flight gives 0.25. A duration
    // of zero or less gives 1, so the tile arrives in the next Update.
    const float fraction =
        m_Duration > 0.0f ? static_cast<float>(std::clamp(elapsed / m_Duration, 0.0, 1.0)) : 1.0f;
    self->SetLocalRotation(Nlerp(m_StartRotation, m_TargetRotation, fraction));
    self->SetLocalPosition(glm::mix(m_StartPosition, m_TargetPosition, fraction));
    if (glm::distance(self->LocalPosition(), m_TargetPosition) > kArrivalDistance) {
        return;
    }
    m_IsMoving = false;
    // The callback is taken out and the flight marked as ended before the call, because the
    // callback may start a new flight with Move. Clearing these afterwards would wipe out that new
    // flight.
    OnReachedTarget callback = std::move(m_Callback);
    m_Callback = nullptr;
    if (callback) {
        callback(this, m_TargetPosition);
    }
}

// --- Pointer ---

void Tile::OnClicked(tessel::PointerHitable*) {
    if (IsSelected) {
        return;
    }
    // Set before the event is raised, so a further click is ignored even while the handler runs.
    // Reset makes the tile selectable again.
    IsSelected = true;
    Raise(Selected, this);
}

void Tile::OnHoverEntered(tessel::PointerHitable*) {
    if (IsSelected) {
        return;
    }
    if (_animator) {
        _animator->Hover(true);
    }
    // A softly lit tile gets its own hover look, which lets OnHoverExited tell it from a plain one
    // and bring back the soft light.
    SetMaterial(HasMaterial(MaterialType::SoftHighlight) ? MaterialType::SoftHighlightHover
                                                         : MaterialType::Hover);
    if (!_hovered) {
        PlaySound(Sound::TileHover);
    }
    _hovered = true;
}

void Tile::OnHoverExited(tessel::PointerHitable*) {
    // A picked tile keeps its result look when the pointer leaves.
    if (IsSelected) {
        return;
    }
    if (_animator) {
        _animator->Hover(false);
    }
    SetMaterial(HasMaterial(MaterialType::SoftHighlightHover) ? MaterialType::SoftHighlight
                                                              : MaterialType::Default);
    _hovered = false;
}

// --- Looks and states ---

void Tile::Highlight(bool lit, bool soft) {
    if (!lit) {
        SetMaterial(MaterialType::Default);
        return;
    }
    SetMaterial(soft ? MaterialType::SoftHighlight : MaterialType::Highlight);
}

void Tile::Select(bool success) {
    if (success) {
        SetMaterial(MaterialType::Highlight);
        PlaySound(Sound::TileSuccess);
        return;
    }
    if (_animator) {
        _animator->Wrong();
    }
    SetMaterial(MaterialType::Error);
    PlaySound(Sound::TileError);
}

void Tile::Success() {
    SetMaterial(MaterialType::Success);
}

void Tile::Reset() {
    IsSelected = false;
    SetMaterial(MaterialType::Default);
    // Hands the body back from physics after a Drop, so that it no longer falls while the tile is
    // placed or flown.
    if (_rigidbody) {
        _rigidbody->SetIsKinematic(true);
    }
    entity()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Enable(false);
}

void Tile::Drop() {
    SetMaterial(MaterialType::Default);
    if (!_rigidbody) {
        return;
    }
    // The body has to leave kinematic mode first, since physics does not turn a kinematic body by
    // torque.
    _rigidbody->SetIsKinematic(false);
    const auto spin = static_cast<float>(platform::Random::Range(-10, 10));
    // One random number serves all three local axes: a spin of 3 gives (300, 300, 300), then
    // turned into world space.
    _rigidbody->AddTorque(entity()->TransformDirection(glm::vec3(spin) * 100.0f),
                          platform::ForceMode::VelocityChange);
}

void Tile::Enable(bool enable) {
    entity()->SetActive(enable);
}

void Tile::SetMaterial(MaterialType type) {
    if (_renderer && m_Dispenser) {
        // Has to be the shared material, because HasMaterial compares that same reference with the
        // dispenser's.
        _renderer->SetSharedMaterial(m_Dispenser->GetMaterial(type));
    }
}

void Tile::SetMaterialsDispenser(MaterialsDispenser* dispenser) {
    m_Dispenser = platform::Ref<MaterialsDispenser>(dispenser);
}

void Tile::SetSFXPlayer(Audio::SFXPlayer* player) {
    m_SfxPlayer = platform::Ref<Audio::SFXPlayer>(player);
}

bool Tile::HasMaterial(MaterialType type) const {
    return _renderer && m_Dispenser && _renderer->SharedMaterial() == m_Dispenser->GetMaterial(type);
}

void Tile::PlaySound(Sound sound) const {
    if (m_SfxPlayer) {
        m_SfxPlayer->Play(sound);
    }
}

}  // namespace Mindloft::MiniGames::MemoryWall
