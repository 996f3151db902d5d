#pragma once

#include "platform/core/Behaviour.h"

namespace Mindloft::REST {

// The training backend's client. Its operations are added with the request layer; the data manager
// only needs to create it.
class RestService : public platform::Behaviour {
public:
    ~RestService() override = default;
};

}  // namespace Mindloft::REST
