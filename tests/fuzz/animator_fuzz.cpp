// Animator controller files, read as the resource loader reads them.
#include <nlohmann/json.hpp>

#include "engine/platform/JsonText.h"
#include "engine/render/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "tests/fuzz/FuzzCommon.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json j;
    // Text that fails to parse still returns 0, so libFuzzer may keep it in the corpus.
    if (!ParseJsonText(fuzz::Text(data, size), j)) return 0;
    AnimatorController::Parse(j, "Fuzz.controller.json");
    // Clears what a parse may have loaded, so no input runs against resources left by an earlier
    // one.
    Resources::UnloadAll();
    return 0;
}
