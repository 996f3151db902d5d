#pragma once

#include "platform/core/Behaviour.h"

namespace Kettleforge::Pooling {

// When its object is destroyed, the pooled objects on it and below it (active ones) go back to their
// pools instead of being destroyed with it.
class KFPoolableParent : public platform::Behaviour {
protected:
    void Awake() override;

private:
    void ReturnPooledDescendants();
};

}  // namespace Kettleforge::Pooling
