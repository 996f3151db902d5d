#pragma once

#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace tessel {

// Base of scene controllers with one instance. The accessor finds the first active instance lazily
// and caches it; it never creates one. The base registers nothing: a subclass that wants to be found
// early writes gInstance when it wakes, with its own duplicate rule.
template <typename T>
class SceneSingleton : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Ref<T>> gInstance;

    static T* Instance() {
        if (!*gInstance) {
            gInstance = platform::Ref<T>(platform::FindFirst<T>());
        }
        return gInstance->Get();
    }
    static T* getInstance() { return Instance(); }
};

}  // namespace tessel
