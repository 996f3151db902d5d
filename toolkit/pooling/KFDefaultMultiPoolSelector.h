#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"

namespace Kettleforge::Pooling {

// Picks the pool of a multi-pool for each request: uniformly at random here; derived selectors may
// choose otherwise.
class KFDefaultMultiPoolSelector : public platform::Behaviour {
public:
    // One of the choices (an empty text when there are none).
    virtual std::string Select(const std::vector<std::string>& choices);

protected:
    static std::mt19937& Rnd();

private:
    static inline platform::PerDevice<std::optional<std::mt19937>> rnd;
};

}  // namespace Kettleforge::Pooling
