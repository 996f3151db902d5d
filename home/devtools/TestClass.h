#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {
class Entity;
}

namespace tessel {

// A record the editor's serialisation is tried out on.
struct TestClass {
    std::string myString;
    platform::Ref<platform::Entity> go;
    int32_t go_id = 0;
    glm::vec3 somePosition{0.0f};
    platform::Color color = platform::Color::White();
    std::vector<int32_t> myArray{2, 43, 12};
};

}  // namespace tessel
