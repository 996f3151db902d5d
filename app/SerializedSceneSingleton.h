#pragma once

#include "app/SceneSingleton.h"

namespace tessel {

// The scene singleton for controllers whose fields are stored with full type information; the same
// single cached instance and lookup rule.
template <typename T>
class SerializedSceneSingleton : public SceneSingleton<T> {};

}  // namespace tessel
