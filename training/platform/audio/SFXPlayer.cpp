/*
 * Plays an object's own clips, picked by enumeration index, on a small pool of child sound
 * objects. Play checks the clip first and then lets TakeInstance choose, create or take over an
 * instance.
 */
#include "training/platform/audio/SFXPlayer.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/core/Entity.h"
#include "training/platform/audio/SFXInstance.h"

namespace Mindloft::Audio {

void SFXPlayer::Play(SFX sound) {
    const auto index = static_cast<size_t>(sound);
    std::shared_ptr<platform::AudioClip> clip = index < _clips.size() ? _clips[index] : nullptr;
    // Returning before TakeInstance means that an index without a clip never cuts off a playing
    // sound.
    if (!clip) {
        return;
    }
    SFXInstance* instance = TakeInstance();
    if (instance) {
        instance->Play(clip);
    }
}

int32_t SFXPlayer::Used() const {
    return static_cast<int32_t>(
        std::count_if(_instances.begin(), _instances.end(), [](SFXInstance* i) { return i->Playing(); }));
}

// The first free instance; otherwise a new one while the pool is below its size, else the oldest.
SFXInstance* SFXPlayer::TakeInstance() {
    for (SFXInstance* instance : _instances) {
        if (!instance->Playing()) {
            return instance;
        }
    }
    if (_instances.size() < kMaxInstances) {
        SFXInstance* made = SFXInstance::Instantiate(_prefab, "SFXPlayer sound", entity());
        if (made) {
            _instances.push_back(made);
        }
        return made;
    }
    // With eight sounds A to H playing, a ninth takes over A and moves it to the back, so a tenth
    // takes B.
    SFXInstance* oldest = _instances.front();
    _instances.erase(_instances.begin());
    _instances.push_back(oldest);
    return oldest;
}

}  // namespace Mindloft::Audio
