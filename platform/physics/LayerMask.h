#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace platform {

// A set of the 32 object layers as a bit mask, and the project's table of layer names. The names
// are project settings shared by every device: layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in; the application names the others at start.
struct LayerMask {
    int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t bits) : value(bits) {}
    constexpr operator int32_t() const { return value; }
    constexpr bool Contains(int32_t layer) const {
        return layer >= 0 && layer < 32 && (static_cast<uint32_t>(value) >> layer & 1u) != 0;
    }

    static constexpr int32_t kLayerCount = 32;

    // The layer index of a name, or -1 when no layer has it.
    static int32_t NameToLayer(const std::string& name);
    // The name of a layer, or "" when it has none (or the index is out of range).
    static std::string LayerToName(int32_t layer);
    // The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string> names);
    // Names a layer of the project. Built-in layers keep their names; out-of-range indices are refused.
    static bool SetLayerName(int32_t layer, const std::string& name);
    // The layer of a name, naming the first unnamed layer from 8 up after it when no layer has the
    // name yet (a feature's own layer); -1 when the name is empty or every layer is taken.
    static int32_t NamedLayer(const std::string& name);
};

}  // namespace platform
