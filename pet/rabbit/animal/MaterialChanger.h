#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Material;
class Renderer;
}  // namespace platform

namespace FerroweAnimations {

// One renderer slot that switches between a list of materials by id (the index in the list).
struct MaterialItem {
    std::string Name;
    platform::Ref<platform::Renderer> target;
    // Which of the renderer's materials the item replaces.
    int32_t slot = 0;
    std::vector<std::shared_ptr<platform::Material>> materials;
    int32_t current = -1;

    // False (with a log line, nothing changed) for an id outside the list or without a renderer.
    bool ChangeMaterial(int32_t id);
};

// The animal's material variations: a list of items, each switching to a material by id.
class MaterialChanger : public platform::Behaviour {
public:
    // The name of each material an item switches to, on its device.
    static inline platform::PerDevice<platform::Event<std::string>> OnMaterialNameChanged;

    std::vector<MaterialItem> materialList;
};

}  // namespace FerroweAnimations
