/*
 * Runs a countdown as a routine that shows one label per second from a pool and then calls back
 * once. The pool vector keeps idle labels in front and playing ones behind, and _activeEffects
 * marks the border between them. TakeEffect moves a label to the back; OnEffectEnd returns it to
 * the front and hides the whole object when no label plays any more.
 */
#include "training/platform/scenes/Countdown.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/resources/Resources.h"
#include "platform/routines/Routine.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/scenes/SceneLabelEffect.h"

namespace tessel {

void Countdown::StartCountdown(Callback callback) {
    _callback = std::move(callback);
    // IsRunning reads this same active state, so it turns true here.
    entity()->SetActive(true);
    StartRoutine("Sequence", Sequence());
}

void Countdown::Cancel() {
    Reset();
    _callback = nullptr;
    entity()->SetActive(false);
}

void Countdown::Reset() {
    if (_effects) {
        for (SceneLabelEffect* effect : *_effects) {
            effect->Enable(false);
        }
    }
    // With the count at zero every pooled label is idle, so OnEffectEnd ignores an end event that
    // still arrives from a stopped label.
    _activeEffects = 0;
}

bool Countdown::IsRunning() const {
    return entity()->ActiveInHierarchy();
}

platform::Routine Countdown::Sequence() {
    // The extra step is the start word: 3 seconds give four steps, "3", "2", "1" and the word.
    // With -1 there are no steps and the callback comes at once.
    const int32_t steps = _seconds + 1;
    if (steps <= 0) {
        CallBack();
        co_return;
    }
    for (int32_t i = 0; i < steps; ++i) {
        SceneLabelEffect* effect = TakeEffect();
        if (effect) {
            if (i == steps - 1) {
                effect->SetText(_startText ? *_startText
                                           : Mindloft::Localization::LocaleManager::Localize(
                                                 Mindloft::LocalizationKeys::COUNTDOWN_START));
            } else {
                effect->SetNumber(_seconds - i);
            }
            effect->Play();
        }
        if (_audioSource) {
            _audioSource->Play();
        }
        co_await platform::WaitForSeconds(1.0);
    }
    CallBack();
}

void Countdown::CallBack() {
    // The member is emptied before the call, so the callback may start another countdown without
    // its new callback being wiped afterwards.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) {
        callback(this);
    }
}

SceneLabelEffect* Countdown::TakeEffect() {
    SceneLabelEffect* effect = nullptr;
    if (!_effects) {
        _effects.emplace();
        effect = CreateEffect();
    } else if (_activeEffects < static_cast<int32_t>(_effects->size())) {
        effect = _effects->front();
        _effects->erase(_effects->begin());
        effect->Enable(true);
    } else {
        effect = CreateEffect();
    }
    if (!effect) {
        return nullptr;
    }
    _effects->push_back(effect);
    ++_activeEffects;
    return effect;
}

SceneLabelEffect* Countdown::CreateEffect() {
    platform::Entity* object = platform::Resources::InstantiateTemplate(_effectPrefab, _effectRoot);
    SceneLabelEffect* effect = object ? object->GetComponentInChildren<SceneLabelEffect>(true) : nullptr;
    if (!effect) {
        return nullptr;
    }
    object->SetLocalPosition(glm::vec3(0.0f));
    effect->End.Add(this, &Countdown::OnEffectEnd);
    return effect;
}

void Countdown::OnEffectEnd(SceneLabelEffect* effect) {
    if (!_effects) {
        return;
    }
    auto found = std::find(_effects->begin(), _effects->end(), effect);
    // With two labels and one playing, the border is 1: index 0 is idle, index 1 is playing.
    const auto firstActive = static_cast<std::ptrdiff_t>(_effects->size()) - _activeEffects;
    if (found == _effects->end() || found - _effects->begin() < firstActive) {
        return;  // a label that was already idle (its animation outlived a cancel)
    }
    _effects->erase(found);
    _effects->insert(_effects->begin(), effect);
    effect->Enable(false);
    --_activeEffects;
    if (_activeEffects == 0) {
        entity()->SetActive(false);
    }
}

}  // namespace tessel
