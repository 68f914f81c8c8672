// Save files: read onto a new record, which must then write a file that reads back the same.
#include <string>
#include <vector>

#include "game/profile/UserInfo.h"
#include "tests/fuzz/FuzzCommon.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UserInfo record;
    std::vector<std::string> repaired;
    if (!record.FromJson(fuzz::Text(data, size), &repaired)) return 0;
    UserInfo back;
    std::vector<std::string> again;
    if (!back.FromJson(record.ToJson(), &again) || !again.empty() || !(back == record)) __builtin_trap();
    return 0;
}
