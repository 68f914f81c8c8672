// Table files: a designer's CSV through the converter, and a table text through the reader the
// game starts with. The first byte picks the table and the kind.
#include <string>

#include "game/GameData/DataClass/DataTableList.h"
#include "tests/fuzz/FuzzCommon.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& tables = DataTableList::All();
    const auto& table = tables[(data[0] >> 1) % tables.size()];
    const std::string text = fuzz::Text(data + 1, size - 1);
    if (data[0] & 1) {
        std::string json;
        if (table.convert(text, json, [](int, const std::string&) {})) {
            // What the converter writes, the game must read.
            std::string error;
            if (!table.load(json, &error)) __builtin_trap();
        }
    } else {
        std::string error;
        table.load(text, &error);
    }
    return 0;
}
