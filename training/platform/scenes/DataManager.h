#pragma once

#include <cstdint>

#include "training/platform/backend/Game.h"
#include "training/platform/backend/LocalService.h"

namespace Mindloft::Tessel {

// The Memory Wall's statistics kept on the device, in the settings store under the same two keys as
// the offline data service's: the game record and its user data, each as JSON.
class DataManager {
public:
    static constexpr const char* KEY_PREFS_DATA = REST::LocalService::KEY_PREFS_MW_DATA;
    static constexpr const char* KEY_PREFS_META = REST::LocalService::KEY_PREFS_MW_META;

    // Reads the stored record, or starts a new one with no sessions.
    DataManager();

    const REST::Data::Game& Data() const { return m_Data; }
    // Appends a session played now with `score`, raises the best score and the level reached, counts
    // the play and writes both records.
    void AddSession(int32_t score, int32_t level);

private:
    static REST::Data::Game NewRecord();
    void Load();
    void Store();

    REST::Data::Game m_Data;
};

}  // namespace Mindloft::Tessel
