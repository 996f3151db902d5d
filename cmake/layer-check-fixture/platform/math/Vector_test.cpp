#include "platform/math/Vector.h"

#include "rooms/Room.h"  // a test may reach any folder
