/*
 * Maps layer names to indices and masks through one table shared by the whole process. An empty
 * string marks a layer as unnamed, which is why lookups refuse empty names. The public functions
 * take the table's mutex themselves, so FindLayer must be called with it already held.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <mutex>

#include "platform/log/Log.h"

namespace platform {

namespace {

struct LayerTable {
    std::mutex mutex;
    std::array<std::string, LayerMask::kLayerCount> names{"Default", "TransparentFX", "Ignore Raycast",
                                                          "",        "Water",         "UI"};
};

LayerTable& Table() {
    // Built on first use, and C++ makes that first construction thread-safe.
    static LayerTable table;
    return table;
}

// Expects an index already checked against the range, since a negative one would pass as built in.
bool IsBuiltIn(int32_t layer) {
    return layer <= 5 && layer != 3;
}

// The layer of a name in a locked table, or -1.
int32_t FindLayer(const LayerTable& table, const std::string& name) {
    for (int32_t i = 0; i < LayerMask::kLayerCount; ++i) {
        if (table.names[i] == name) {
            return i;
        }
    }
    return -1;
}

}  // namespace

int32_t LayerMask::NameToLayer(const std::string& name) {
    if (name.empty()) {
        return -1;
    }
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    return FindLayer(table, name);
}

std::string LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return "";
    }
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    return table.names[layer];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
    uint32_t mask = 0;
    for (const auto& name : names) {
        int32_t layer = NameToLayer(name);
        if (layer >= 0) {
            // With the built-in names, "Water" and "UI" give 1<<4 | 1<<5 = 48. The unsigned shift
            // also covers layer 31.
            mask |= 1u << layer;
        }
    }
    return static_cast<int32_t>(mask);
}

bool LayerMask::SetLayerName(int32_t layer, const std::string& name) {
    if (layer < 0 || layer >= kLayerCount || IsBuiltIn(layer)) {
        Log::Warning("Layer " + std::to_string(layer) + " cannot be named \"" + name + "\"");
        return false;
    }
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    // Duplicates are accepted, and lookups then return the lowest index.
    table.names[layer] = name;
    return true;
}

int32_t LayerMask::NamedLayer(const std::string& name) {
    if (name.empty()) {
        return -1;
    }
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    // Searching and claiming under one lock gives two threads asking for the same new name the
    // same layer.
    if (int32_t found = FindLayer(table, name); found >= 0) {
        return found;
    }
    for (int32_t i = 8; i < kLayerCount; ++i) {
        if (table.names[i].empty()) {
            table.names[i] = name;
            return i;
        }
    }
    Log::Warning("No free layer is left for \"" + name + "\"");
    return -1;
}

}  // namespace platform
