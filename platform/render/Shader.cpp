/*
 * Keeps two tables with different reach: enabled keywords belong to the current device, while
 * property ids are shared by the whole process. The id table is therefore locked on each access,
 * and the keyword set takes no lock here.
 */
#include "platform/render/Shader.h"

#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/core/PerDevice.h"

namespace platform {

namespace {
PerDevice<std::set<std::string>> GlobalKeywords;

// Property ids are a process-wide naming table, like the ids compiled into shaders.
struct PropertyIds {
    std::mutex mutex;
    std::unordered_map<std::string, int32_t> ids;
    // The empty first entry takes up id 0, so the first name registered gets id 1 and an id is
    // also its index here.
    std::vector<std::string> names{""};
};

PropertyIds& Properties() {
    static PropertyIds table;
    return table;
}
}  // namespace

int32_t Shader::PropertyToID(const std::string& name) {
    PropertyIds& table = Properties();
    std::lock_guard lock(table.mutex);
    // The current size of names is the next free id; it is stored only if the name is new, and the
    // push below must follow to keep both containers in step.
    auto [found, added] = table.ids.try_emplace(name, static_cast<int32_t>(table.names.size()));
    if (added) {
        table.names.push_back(name);
    }
    return found->second;
}

std::string Shader::PropertyName(int32_t id) {
    PropertyIds& table = Properties();
    std::lock_guard lock(table.mutex);
    return id > 0 && static_cast<size_t>(id) < table.names.size() ? table.names[static_cast<size_t>(id)]
                                                                  : std::string();
}

void Shader::EnableKeyword(const std::string& keyword) {
    GlobalKeywords->insert(keyword);
}
void Shader::DisableKeyword(const std::string& keyword) {
    GlobalKeywords->erase(keyword);
}
bool Shader::IsKeywordEnabled(const std::string& keyword) {
    return GlobalKeywords->contains(keyword);
}

}  // namespace platform
