#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "training/platform/backend/RestService.h"

namespace Mindloft {

// Hands every caller the one data service of the programme: the backend client, or in offline mode
// the local service. The choice is made on first use and kept for the manager's life.
class DataManager : public platform::Behaviour {
public:
    // The manager that woke last; none before.
    static DataManager* Instance() { return s_Instance.Get().Get(); }

    REST::RestService* Service();
    // Uses this service from now on instead of choosing one (a host or test that brings its own).
    void SetService(REST::RestService* service) { m_Service = platform::Ref<REST::RestService>(service); }

protected:
    void Awake() override;

private:
    static inline platform::PerDevice<platform::Ref<DataManager>> s_Instance;
    platform::Ref<REST::RestService> m_Service;
};

}  // namespace Mindloft
