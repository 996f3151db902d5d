/*
 * Builds tweens for entities and controls running ones in bulk. Most shortcuts wrap a getter and a
 * setter on the entity and hand them to To, while shakes, delayed calls and sequences fill in a
 * core of their own; either way the core is added to TweenManager::Current() and comes back as a
 * handle. The bulk calls go the other way: they walk the manager's roots, pick cores by target or
 * id, and act on them through a temporary handle. The lambdas and ShakeCore hold a raw Entity
 * pointer, so these tweens also take the entity as their target.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/core/Entity.h"

namespace platform::Tweens {
namespace {

using platform::detail::TweenCore;
using platform::detail::TweenManager;

// One pointer serves for both lookups: it is compared with the target as it is, and with the id
// after being wrapped in a TweenId.
bool Matches(const TweenCore& core, const void* targetOrId) {
    return core.target == targetOrId || core.id == TweenId(targetOrId);
}

// Runs action on a handle for each matching root that is not killed. The count goes up before the
// action and whatever its effect, so Pause on three matching tweens returns 3 even if two were
// already paused.
template <typename F>
int ForMatching(const void* targetOrId, F&& action) {
    int n = 0;
    TweenManager::Current().ForEachRoot([&](const std::shared_ptr<TweenCore>& core) {
        if (!core->killed && Matches(*core, targetOrId)) {
            ++n;
            Tween handle(core);
            action(handle);
        }
    });
    return n;
}

// A tween without a value: its end runs the callback.
struct CallCore : TweenCore {};

// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
glm::vec3 Snap(glm::vec3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

Tween EntityVec3(Entity* entity, glm::vec3 end, float duration, glm::vec3 (Entity::*get)() const,
                 void (Entity::*set)(const glm::vec3&), bool snapping) {
    // Snapping is done in the setter, after interpolation, so the end value is rounded too: an end
    // of 1.4 arrives at 1.
    return To<glm::vec3>(
        entity, [entity, get] { return (entity->*get)(); },
        [entity, set, snapping](const glm::vec3& v) { (entity->*set)(snapping ? Snap(v) : v); }, end,
        duration);
}

Tween EntityAxis(Entity* entity, int axis, float end, float duration, bool local) {
    auto get = [entity, axis, local] { return (local ? entity->LocalPosition() : entity->Position())[axis]; };
    auto set = [entity, axis, local](const float& value) {
        // The whole position is read again on each write and one component replaced, so tweens of
        // x and y can run on one entity without undoing each other.
        glm::vec3 p = local ? entity->LocalPosition() : entity->Position();
        p[axis] = value;
        local ? entity->SetLocalPosition(p) : entity->SetPosition(p);
    };
    return To<float>(entity, get, set, end, duration);
}

Tween ScaleAxis(Entity* entity, int axis, float end, float duration) {
    return To<float>(
        entity, [entity, axis] { return entity->LocalScale()[axis]; },
        [entity, axis](const float& value) {
            // Read afresh for the same reason as in EntityAxis: the other two components keep what
            // they hold at that moment.
            glm::vec3 s = entity->LocalScale();
            s[axis] = value;
            entity->SetLocalScale(s);
        },
        end, duration);
}

glm::quat EulerToQuat(glm::vec3 degrees) {
    // z first, then x, then y.
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts on a vector first. With (90, 0, 90) the x axis is turned onto y by
    // the z rotation, then onto z by the x rotation; in the opposite order it would end on y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Shakes: a path of random offsets, shrinking when fading out, back to zero at the end.
struct ShakeCore : TweenCore {
    Entity* entity = nullptr;
    bool rotation = false;
    glm::vec3 strength{1};
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
    // Where the entity was in Startup, in position units or degrees. Apply adds offsets to this
    // and not to the current value, so they do not pile up from frame to frame.
    glm::vec3 origin{0};
    std::vector<glm::vec3> points;  // offsets at equal steps of the duration

    // Fixes the starting pose and works out the whole path at once; Apply then only reads it. It
    // relies on duration, vibrato and serial being set before.
    void Startup() override {
        origin = rotation ? entity->LocalEulerAngles() : entity->LocalPosition();
        // Number of steps, at least 2 so that one inner point exists even for a zero duration. A
        // vibrato of 10 over 0.5 seconds gives 5 steps.
        int count = std::max(2, static_cast<int>(std::round(static_cast<float>(vibrato) * duration)));
        // The seed comes from serial alone, so the same serial with the same settings gives the
        // same path, and tweens with different serials shake differently.
        std::mt19937 random(static_cast<uint32_t>(serial * 7919 + 17));
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        // One point more than steps. The loop fills only 1 to count - 1, so the first and last
        // stay zero and the shake starts and ends at origin, even without fadeOut.
        points.assign(static_cast<size_t>(count) + 1, glm::vec3(0));
        float heading = unit(random) * 180.0f;
        const float spread = std::clamp(randomness, 0.0f, 180.0f);
        for (int i = 1; i < count; ++i) {
            // Each shake swings roughly opposite the last one, turned by up to `randomness`.
            heading += 180.0f + unit(random) * spread;
            float h = glm::radians(heading);
            // Leans the direction out of the xy plane by up to half the spread, 45 degrees for a
            // randomness of 90. With a randomness of 0 the shake stays in the plane and swings
            // back and forth along one line.
            float tilt = glm::radians(unit(random) * spread * 0.5f);
            // This vector has length 1, so strength alone sets the reach on each axis; a strength
            // of (1, 1, 0) keeps z still.
            glm::vec3 direction(std::cos(h) * std::cos(tilt), std::sin(h) * std::cos(tilt), std::sin(tilt));
            // With 5 steps the inner points are scaled by 0.8, 0.6, 0.4 and 0.2.
            float scale = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
            points[static_cast<size_t>(i)] = direction * strength * scale;
        }
    }
    void Apply(float eased) override {
        // Position along the path in steps: with 6 points, an eased value of 0.5 gives 2.5,
        // halfway between points 2 and 3.
        float at = eased * static_cast<float>(points.size() - 1);
        // Without the cap an eased value of 1 would make i the last point, and i + 1 would read
        // past the end. Capped, it mixes fully to the last point, which is zero.
        size_t i = std::min(static_cast<size_t>(at), points.size() - 2);
        glm::vec3 offset = glm::mix(points[i], points[i + 1], at - static_cast<float>(i));
        glm::vec3 value = origin + offset;
        if (snapping) {
            value = Snap(value);
        }
        rotation ? entity->SetLocalEulerAngles(value) : entity->SetLocalPosition(value);
    }
};

Tween MakeShake(Entity* entity, float duration, glm::vec3 strength, int vibrato, float randomness,
                bool snapping, bool fadeOut, bool rotation) {
    auto core = std::make_shared<ShakeCore>();
    core->entity = entity;
    core->rotation = rotation;
    core->strength = strength;
    // Zero or negative vibrato counts as one shake per second.
    core->vibrato = std::max(vibrato, 1);
    core->randomness = randomness;
    core->snapping = snapping;
    core->fadeOut = fadeOut;
    core->duration = std::max(duration, 0.0f);
    // Linear keeps the steps equally long; another ease would bunch the shakes together in part of
    // the duration.
    core->ease = Ease::Linear;
    TweenManager::Current().Add(core);
    Tween tween(core);
    // Binds the shake to the entity, which ShakeCore keeps only as a raw pointer.
    tween.SetTarget(static_cast<const Object*>(entity));
    return tween;
}

// Rotation by Euler angles: quaternion slerp (Fast), angle interpolation (FastBeyond360) or an
// offset about the entity's own axes (LocalAxisAdd).
Tween MakeRotate(Entity* entity, glm::vec3 end, float duration, RotateMode mode, bool local) {
    auto getQuat = [entity, local] { return local ? entity->LocalRotation() : entity->Rotation(); };
    auto setQuat = [entity, local](const glm::quat& q) {
        local ? entity->SetLocalRotation(q) : entity->SetRotation(q);
    };
    // The modes differ in what is interpolated. From no rotation, an end of (0, 270, 0) is a
    // quarter turn backwards in Fast, but three quarters forwards in FastBeyond360.
    switch (mode) {
        case RotateMode::FastBeyond360:
            return To<glm::vec3>(
                entity,
                [entity, local] { return local ? entity->LocalEulerAngles() : entity->EulerAngles(); },
                [entity, local](const glm::vec3& e) {
                    local ? entity->SetLocalEulerAngles(e) : entity->SetEulerAngles(e);
                },
                end, duration);
        case RotateMode::LocalAxisAdd: {
            Tween tween = To<glm::quat>(entity, getQuat, setQuat, EulerToQuat(end), duration);
            // Makes the quaternion an offset to the starting rotation instead of the rotation to
            // arrive at.
            tween.SetRelative(true);
            return tween;
        }
        case RotateMode::Fast:
            break;
    }
    return To<glm::quat>(entity, getQuat, setQuat, EulerToQuat(end), duration);
}

}  // namespace

Sequence CreateSequence() {
    auto core = std::make_shared<platform::detail::SequenceCore>();
    core->ease = Ease::Linear;
    TweenManager::Current().Add(core);
    return Sequence(core);
}

// A negative delay counts as zero. No target is set here, so to stop the call later keep the
// returned handle or give it a target.
Tween DelayedCall(float delay, TweenCallback callback, bool unscaled) {
    auto core = std::make_shared<CallCore>();
    core->duration = std::max(delay, 0.0f);
    core->ease = Ease::Linear;
    core->unscaled = unscaled;
    core->onComplete = std::move(callback);
    TweenManager::Current().Add(core);
    return Tween(core);
}

int Kill(const void* targetOrId, bool complete) {
    return ForMatching(targetOrId, [complete](Tween& t) { t.Kill(complete); });
}
// Compares ids only, so a tween that merely has a matching target is left alone, unlike in Kill.
int KillById(const TweenId& id, bool complete) {
    int n = 0;
    TweenManager::Current().ForEachRoot([&](const std::shared_ptr<TweenCore>& core) {
        if (!core->killed && core->id == id) {
            ++n;
            Tween(core).Kill(complete);
        }
    });
    return n;
}
int KillAll(bool complete) {
    int n = 0;
    TweenManager::Current().ForEachRoot([&](const std::shared_ptr<TweenCore>& core) {
        if (!core->killed) {
            ++n;
            Tween(core).Kill(complete);
        }
    });
    return n;
}
int Complete(const void* targetOrId) {
    return ForMatching(targetOrId, [](Tween& t) { t.Complete(); });
}
int Pause(const void* targetOrId) {
    return ForMatching(targetOrId, [](Tween& t) { t.Pause(); });
}
int Play(const void* targetOrId) {
    return ForMatching(targetOrId, [](Tween& t) { t.Play(); });
}
int Restart(const void* targetOrId) {
    return ForMatching(targetOrId, [](Tween& t) { t.Restart(); });
}
int Rewind(const void* targetOrId) {
    return ForMatching(targetOrId, [](Tween& t) { t.Rewind(); });
}
bool IsTweening(const void* targetOrId, bool alsoCheckIfPlaying) {
    // The flag is only ever raised, so one match is enough whatever the later roots are.
    bool found = false;
    TweenManager::Current().ForEachRoot([&](const std::shared_ptr<TweenCore>& core) {
        if (Matches(*core, targetOrId) && (!alsoCheckIfPlaying || core->playing)) {
            found = true;
        }
    });
    return found;
}
bool IsTweeningId(const TweenId& id, bool alsoCheckIfPlaying) {
    bool found = false;
    TweenManager::Current().ForEachRoot([&](const std::shared_ptr<TweenCore>& core) {
        if (core->id == id && (!alsoCheckIfPlaying || core->playing)) {
            found = true;
        }
    });
    return found;
}
size_t ActiveCount() {
    return TweenManager::Current().ActiveCount();
}
size_t PlayingCount() {
    return TweenManager::Current().PlayingCount();
}
void SetCapacity(size_t tweens) {
    TweenManager::Current().SetCapacity(tweens);
}

Tween Move(Entity* entity, glm::vec3 end, float duration, bool snapping) {
    return EntityVec3(entity, end, duration, &Entity::Position, &Entity::SetPosition, snapping);
}
Tween MoveX(Entity* entity, float end, float duration) {
    return EntityAxis(entity, 0, end, duration, false);
}
Tween MoveY(Entity* entity, float end, float duration) {
    return EntityAxis(entity, 1, end, duration, false);
}
Tween MoveZ(Entity* entity, float end, float duration) {
    return EntityAxis(entity, 2, end, duration, false);
}
// Snapping rounds the local coordinates, so under a moved or turned parent the world position need
// not be whole.
Tween LocalMove(Entity* entity, glm::vec3 end, float duration, bool snapping) {
    return To<glm::vec3>(
        entity, [entity] { return entity->LocalPosition(); },
        [entity, snapping](const glm::vec3& v) { entity->SetLocalPosition(snapping ? Snap(v) : v); }, end,
        duration);
}
Tween LocalMoveX(Entity* entity, float end, float duration) {
    return EntityAxis(entity, 0, end, duration, true);
}
Tween LocalMoveY(Entity* entity, float end, float duration) {
    return EntityAxis(entity, 1, end, duration, true);
}
Tween LocalMoveZ(Entity* entity, float end, float duration) {
    return EntityAxis(entity, 2, end, duration, true);
}
Tween Scale(Entity* entity, glm::vec3 end, float duration) {
    return To<glm::vec3>(
        entity, [entity] { return entity->LocalScale(); },
        [entity](const glm::vec3& v) { entity->SetLocalScale(v); }, end, duration);
}
// Sets all three axes to the same end, so a scale of (1, 2, 1) tweened to 3 finishes at (3, 3, 3)
// and loses its proportions.
Tween Scale(Entity* entity, float end, float duration) {
    return Scale(entity, glm::vec3(end), duration);
}
Tween ScaleX(Entity* entity, float end, float duration) {
    return ScaleAxis(entity, 0, end, duration);
}
Tween ScaleY(Entity* entity, float end, float duration) {
    return ScaleAxis(entity, 1, end, duration);
}
Tween ScaleZ(Entity* entity, float end, float duration) {
    return ScaleAxis(entity, 2, end, duration);
}
Tween Rotate(Entity* entity, glm::vec3 endDegrees, float duration, RotateMode mode) {
    return MakeRotate(entity, endDegrees, duration, mode, false);
}
Tween LocalRotate(Entity* entity, glm::vec3 endDegrees, float duration, RotateMode mode) {
    return MakeRotate(entity, endDegrees, duration, mode, true);
}
Tween RotateQuaternion(Entity* entity, glm::quat end, float duration) {
    return To<glm::quat>(
        entity, [entity] { return entity->Rotation(); },
        [entity](const glm::quat& q) { entity->SetRotation(q); }, end, duration);
}
Tween LocalRotateQuaternion(Entity* entity, glm::quat end, float duration) {
    return To<glm::quat>(
        entity, [entity] { return entity->LocalRotation(); },
        [entity](const glm::quat& q) { entity->SetLocalRotation(q); }, end, duration);
}

Tween ShakePosition(Entity* entity, float duration, glm::vec3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    return MakeShake(entity, duration, strength, vibrato, randomness, snapping, fadeOut, false);
}
Tween ShakePosition(Entity* entity, float duration, float strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    return MakeShake(entity, duration, glm::vec3(strength), vibrato, randomness, snapping, fadeOut, false);
}
// The offsets are added to Euler angles, so strength is in degrees here. Snapping is always off
// for rotations.
Tween ShakeRotation(Entity* entity, float duration, glm::vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return MakeShake(entity, duration, strength, vibrato, randomness, false, fadeOut, true);
}
Tween ShakeRotation(Entity* entity, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return MakeShake(entity, duration, glm::vec3(strength), vibrato, randomness, false, fadeOut, true);
}

}  // namespace platform::Tweens
