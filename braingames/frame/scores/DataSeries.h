#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// A mark on a chart's series in the brain-games scene; it holds nothing and does nothing.
class DataSeries : public platform::Behaviour {};

}  // namespace tessel
