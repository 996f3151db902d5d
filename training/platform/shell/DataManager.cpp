/*
 * Publishes the manager that woke last and creates its data service on the first request, as a
 * component of the manager's own entity.
 */
#include "training/platform/shell/DataManager.h"

#include "platform/core/Entity.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/shell/AppConfig.h"

namespace Mindloft {

void DataManager::Awake() {
    s_Instance = platform::Ref<DataManager>(this);
}

REST::RestService* DataManager::Service() {
    // A service given through SetService also ends here, before the configuration is read.
    if (m_Service) {
        return m_Service.Get();
    }
    if (!tessel::training::AppConfig::IsLocal()) {
        m_Service = entity()->AddComponent<REST::RestService>();
    } else {
        auto* local = entity()->AddComponent<REST::LocalService>();
        local->AvailableGames = tessel::training::AppConfig::AvailableGames();
        m_Service = local;
    }
    return m_Service.Get();
}

}  // namespace Mindloft
