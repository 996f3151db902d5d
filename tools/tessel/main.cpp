#include <cstdio>

#include "platform/log/Log.h"

int main() {
    platform::Log::Info("tessel: runner starting");
    return 0;
}
