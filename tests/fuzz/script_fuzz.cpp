// Input scripts of the headless runner.
#include "engine/backend/headless/ScriptedInput.h"
#include "tests/fuzz/FuzzCommon.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The result is dropped: accepted or refused, a script passes, and only a crash or sanitizer
    // report fails.
    engine::ScriptedInput::Parse(fuzz::Text(data, size), "fuzz.json");
    return 0;
}
