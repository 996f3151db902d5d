#include "app/Loader.h"

#include "rooms/Room.h"  // up
#include "toolkit/Pool.h"
