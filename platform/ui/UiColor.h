#pragma once

// The interface code's colour is the shared one.
#include "platform/math/Color.h"
