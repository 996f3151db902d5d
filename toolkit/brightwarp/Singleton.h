#pragma once

#include <mutex>
#include <string>

#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace Brightwarp {

// Lock-guarded studio singleton: the accessor adopts the first existing instance, destroys extras,
// or creates "(singleton) <type>" when none exists. Instances keep only to their scene.
template <typename T>
class Singleton : public platform::Behaviour {
public:
    static T* Instance() {
        const std::string name = platform::TypeFullName<T>();
        if (*applicationIsQuitting) {
            platform::Log::Warning(
                "[Singleton] Instance '" + name +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard lock(_lock);
        if (!*_instance) {
            std::vector<T*> found = platform::FindAll<T>();
            if (!found.empty()) {
                _instance = platform::Ref<T>(found.front());
                if (found.size() > 1) {
                    platform::Log::Warning(
                        "[Singleton] '" + name +
                        "': There should never be more than 1 singleton! Destroying the extra(s).");
                    for (size_t i = 1; i < found.size(); ++i) {
                        platform::Destroy(found[i]->entity());
                    }
                }
            } else {
                platform::Entity* holder = platform::Entity::Create("(singleton) " + name);
                _instance = platform::Ref<T>(holder->AddComponent<T>());
            }
            if (T* instance = _instance->Get()) {
                instance->PersistIfNecessary();
            }
        }
        return _instance->Get();
    }

    // Whether the registered instance wants to survive scene changes; nothing keeps it alive yet.
    virtual bool PersistOnSceneChange() { return true; }
    void PersistIfNecessary() {
        if (T* instance = _instance->Get()) {
            instance->PersistOnSceneChange();
        }
    }

protected:
    void Awake() override {
        std::lock_guard lock(_lock);
        if (!*_instance) {
            _instance = platform::Ref<T>(static_cast<T*>(this));
            PersistIfNecessary();
        } else if (_instance->Get() != this) {
            platform::Log::Warning(
                "[Singleton] '" + platform::TypeFullName<T>() +
                "': There should never be more than 1 singleton! Destroying the extra one");
            platform::Destroy(entity());
        }
    }

    void OnDestroy() override {
        if (_instance->Get() == this) {
            PersistOnSceneChange();
        }
    }

    static inline platform::PerDevice<platform::Ref<T>> _instance;
    // A process-wide lock is enough: every device's code runs on its own main thread. It is recursive
    // because creating the instance wakes it, and the wake handler takes the lock again.
    static inline std::recursive_mutex _lock;
    static inline platform::PerDevice<bool> applicationIsQuitting;
};

}  // namespace Brightwarp
