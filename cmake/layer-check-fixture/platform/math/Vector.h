#pragma once

#include "platform/core/Device.h"  // up: the world layer
#include "platform/math/Color.h"
