#pragma once

// The interface layer's colour is the shared one.
#include "platform/math/Color.h"
