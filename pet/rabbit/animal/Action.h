#pragma once

#include <cstdint>
#include <string>

namespace FerroweAnimations {

// One of an animal's actions (eat, dig, sleep, ...): the animator plays the action whose id it
// is given. The ids are the animal asset's own.
struct Action {
    std::string name;
    int32_t ID = 0;
};

}  // namespace FerroweAnimations
