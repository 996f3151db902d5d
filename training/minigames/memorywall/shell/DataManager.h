#pragma once

#include <cstdint>
#include <memory>

#include "training/minigames/memorywall/shell/Game.h"

namespace Mindloft::MemoryWall {

// The stand-alone wall's store: its game record and meta record as JSON in two settings entries,
// which the training programme's offline service also reads as the wall's data.
//
// Nothing is written until a game is recorded. An entry that cannot be read is never lost: its text is
// kept under the same key with "_unreadable" appended before the first write, and the store goes on
// with fresh records.
class DataManager {
public:
    static constexpr const char* kDataKey = "quenda_memorywall_data";
    static constexpr const char* kMetaKey = "quenda_memorywall_meta";
    static constexpr const char* kUnreadableSuffix = "_unreadable";
    static constexpr int32_t kGameId = 3;

    // Loads the records from the device's settings store, or makes fresh ones.
    DataManager();

    // Records a finished game (score, end level counted from 0) and saves the store.
    void AddSession(int32_t score, int32_t level);

    Game& Data() { return *m_Data; }
    const Game& Data() const { return *m_Data; }

private:
    void MakeFreshRecords();
    static std::shared_ptr<GameMeta> FreshMeta();
    // The entry's text parsed as an object, or none; an unreadable text is noted to be kept.
    std::optional<platform::json::Json> ReadEntry(const char* key, const std::string& text);
    void KeepUnreadableEntries();

    std::shared_ptr<Game> m_Data;
    std::vector<std::pair<std::string, std::string>> m_UnreadableEntries;
};

}  // namespace Mindloft::MemoryWall
