#pragma once

#include <string>

#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace Checkers {

// The checkers scene's single-instance base. The accessor answers the registered instance, else the
// first loaded T, else a new object named after the type carrying a new T. The base's wake step
// registers the instance and destroys a later duplicate; subclasses whose wake step replaces it are
// registered only through the accessor.
template <typename T>
class Singleton : public platform::Behaviour {
public:
    static T* Instance() {
        if (!*_instance) {
            _instance = platform::Ref<T>(platform::FindFirst<T>());
        }
        if (!*_instance) {
            platform::Entity* holder = platform::Entity::Create(platform::TypeFullName<T>());
            _instance = platform::Ref<T>(holder->AddComponent<T>());
        }
        return _instance->Get();
    }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (*_instance && _instance->Get() != self) {
            platform::Log::Error("[Singleton] An instance of " + platform::TypeFullName<T>() +
                                 " already exists; destroying '" + entity()->Name() + "'");
            platform::Destroy(entity());
            return;
        }
        _instance = platform::Ref<T>(self);
    }

    static inline platform::PerDevice<platform::Ref<T>> _instance;
};

}  // namespace Checkers
