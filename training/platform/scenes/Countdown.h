#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class AudioSource;
class Entity;
}  // namespace platform

namespace tessel {

class SceneLabelEffect;

// Counts down before play in large animated labels ("3", "2", "1", then the start word), one second
// of game time apart with a tick each, then calls back. Labels overlap: the object stays shown until
// the last label's animation ends.
class Countdown : public platform::Behaviour {
public:
    using Callback = std::function<void(Countdown*)>;

    platform::AudioSource* _audioSource = nullptr;
    platform::Entity* _effectRoot = nullptr;
    // The registered template of one label effect.
    std::string _effectPrefab;
    int32_t _seconds = 3;
    // The last label's words in place of the programme's localized start word (a game with texts of
    // its own sets them).
    std::optional<std::string> _startText;

    void StartCountdown(Callback callback);
    // Hides every label and the countdown itself; no callback comes.
    void Cancel();
    void Reset();
    bool IsRunning() const;

    // The pool, idle effects first; none until first needed.
    const std::optional<std::vector<SceneLabelEffect*>>& Effects() const { return _effects; }
    int32_t ActiveEffects() const { return _activeEffects; }

private:
    platform::Routine Sequence();
    SceneLabelEffect* TakeEffect();
    SceneLabelEffect* CreateEffect();
    void OnEffectEnd(SceneLabelEffect* effect);
    void CallBack();

    Callback _callback;
    std::optional<std::vector<SceneLabelEffect*>> _effects;
    int32_t _activeEffects = 0;
};

}  // namespace tessel
