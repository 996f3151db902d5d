// The libFuzzer entry of one target, chosen when it is compiled (TESSEL_FUZZ_TARGET).
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tessel::fuzz::Initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tessel::fuzz::TESSEL_FUZZ_TARGET(data, size);
    return 0;
}
