#include "platform/core/Device.h"

#include <vector>
#include "platform/routines/Routine.h"  // up, but allowed for now
#include "platform/testing/TempDir.h"   // test support in shipped code
