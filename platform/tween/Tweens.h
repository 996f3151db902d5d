#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/routines/RecyclingAllocator.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace platform {

class Entity;

enum class RotateMode : int32_t {
    Fast,           // the shortest way to the end rotation (never more than 180 degrees)
    FastBeyond360,  // the Euler angles are interpolated, so an end of (0, 720, 0) turns twice
    LocalAxisAdd,   // the end value is added to the rotation about the object's own axes
};

// Creating and controlling tweens of the current device. Tweens are updated once per frame after
// the delayed invocations, in creation order, so several tweens on one value apply in that order.
namespace Tweens {

namespace detail {
template <typename T>
std::shared_ptr<platform::detail::ValueCore<T>> MakeValue(std::function<T()> getter,
                                                          std::function<void(const T&)> setter, const T& end,
                                                          float duration) {
    using Core = platform::detail::ValueCore<T>;
    auto core = std::allocate_shared<Core>(platform::RecyclingAllocator<Core>());
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->given = end;
    core->duration = duration < 0 ? 0 : duration;
    platform::detail::TweenManager::Current().Add(core);
    return core;
}
}  // namespace detail

// A tween of any value (float, glm vectors, quaternions, colours) through a getter and a setter.
template <typename T>
Tween To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration) {
    return Tween(detail::MakeValue<T>(std::move(getter), std::move(setter), end, duration));
}
// The same, bound to an object: it is killed silently when the object is removed.
template <typename T>
Tween To(const Object* target, std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
         float duration) {
    Tween tween = To<T>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(target);
    return tween;
}

// An empty sequence, playing; its ease defaults to Linear.
Sequence CreateSequence();
// Runs callback after delay seconds, on a tween update (never inside this call, even for 0).
Tween DelayedCall(float delay, TweenCallback callback, bool unscaled = false);

// Tweens whose target or id is the given object (or id). Each returns how many it reached.
int Kill(const void* targetOrId, bool complete = false);
int KillById(const TweenId& id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const void* targetOrId);
int Pause(const void* targetOrId);
int Play(const void* targetOrId);
int Restart(const void* targetOrId);
int Rewind(const void* targetOrId);
// Whether a live tween has this target or id (and, if asked, is playing).
bool IsTweening(const void* targetOrId, bool alsoCheckIfPlaying = false);
bool IsTweeningId(const TweenId& id, bool alsoCheckIfPlaying = false);

size_t ActiveCount();
size_t PlayingCount();
// Reserves room for this many simultaneous tweens; beyond it the storage grows with a warning.
void SetCapacity(size_t tweens);

// Shortcuts on entities (target: the entity).
Tween Move(Entity* entity, glm::vec3 end, float duration, bool snapping = false);
Tween MoveX(Entity* entity, float end, float duration);
Tween MoveY(Entity* entity, float end, float duration);
Tween MoveZ(Entity* entity, float end, float duration);
Tween LocalMove(Entity* entity, glm::vec3 end, float duration, bool snapping = false);
Tween LocalMoveX(Entity* entity, float end, float duration);
Tween LocalMoveY(Entity* entity, float end, float duration);
Tween LocalMoveZ(Entity* entity, float end, float duration);
Tween Scale(Entity* entity, glm::vec3 end, float duration);
Tween Scale(Entity* entity, float end, float duration);
Tween ScaleX(Entity* entity, float end, float duration);
Tween ScaleY(Entity* entity, float end, float duration);
Tween ScaleZ(Entity* entity, float end, float duration);
// Rotations by Euler angles in degrees.
Tween Rotate(Entity* entity, glm::vec3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Entity* entity, glm::vec3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Entity* entity, glm::quat end, float duration);
Tween LocalRotateQuaternion(Entity* entity, glm::quat end, float duration);

// Shakes about the local position or rotation the entity has when the shake starts, coming back to
// it at the end. vibrato: shakes per second; randomness: 0..180 degrees of direction change between
// shakes; fadeOut: the strength falls to zero over the duration.
Tween ShakePosition(Entity* entity, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Entity* entity, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Entity* entity, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Entity* entity, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// Shortcuts on anything with a colour and floats by property name (materials):
// GetColor(name)/SetColor(name, c), GetFloat(name)/SetFloat(name, v).
template <typename M>
Tween MaterialColor(M* material, Color end, float duration, std::string property = "_Color") {
    return To<Color>([material, property] { return material->GetColor(property); },
                     [material, property](const Color& c) { material->SetColor(property, c); }, end, duration)
        .SetTarget(static_cast<const void*>(material));
}
template <typename M>
Tween MaterialFade(M* material, float alpha, float duration, std::string property = "_Color") {
    return To<float>([material, property] { return material->GetColor(property).a; },
                     [material, property](const float& a) {
                         material->SetColor(property, material->GetColor(property).WithAlpha(a));
                     },
                     alpha, duration)
        .SetTarget(static_cast<const void*>(material));
}
template <typename M>
Tween MaterialFloat(M* material, float end, std::string property, float duration) {
    return To<float>([material, property] { return material->GetFloat(property); },
                     [material, property](const float& v) { material->SetFloat(property, v); }, end, duration)
        .SetTarget(static_cast<const void*>(material));
}
// Anything with Volume()/SetVolume(float) (audio sources).
template <typename A>
Tween Volume(A* source, float end, float duration) {
    Tween tween = To<float>([source] { return source->Volume(); },
                            [source](const float& v) { source->SetVolume(v); }, end, duration);
    if constexpr (std::is_base_of_v<Object, A>) {
        tween.SetTarget(static_cast<const Object*>(source));
    } else {
        tween.SetTarget(static_cast<const void*>(source));
    }
    return tween;
}

}  // namespace Tweens
}  // namespace platform
