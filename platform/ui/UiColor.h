#pragma once

#include "platform/math/Color.h"
