#pragma once

#include <mutex>
#include <string>

#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace Kettleforge {

// The toolkit's lock-guarded singleton: creates "(singleton) <type>" when none exists, and answers
// nothing for T once any instance of T was destroyed.
template <typename T>
class Singleton : public platform::Behaviour {
public:
    static T* Instance() {
        if (*applicationIsQuitting) {
            return nullptr;
        }
        std::lock_guard lock(_lock);
        if (!*_instance) {
            _instance = platform::Ref<T>(platform::FindFirst<T>());
        }
        if (platform::FindAll<T>().size() > 1) {
            platform::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening "
                "the scene might fix it.");
        } else if (!*_instance) {
            platform::Entity* holder = platform::Entity::Create("(singleton) " + platform::TypeFullName<T>());
            _instance = platform::Ref<T>(holder->AddComponent<T>());
        }
        return _instance->Get();
    }

protected:
    void Awake() override {}
    void OnDestroy() final { applicationIsQuitting = true; }

    static inline platform::PerDevice<platform::Ref<T>> _instance;
    // Recursive for the same reason as the studio base: creation wakes the new instance inside the lock.
    static inline std::recursive_mutex _lock;
    static inline platform::PerDevice<bool> applicationIsQuitting;
};

}  // namespace Kettleforge
