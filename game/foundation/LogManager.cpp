/*
 * Passes a line to the engine log on desktop and drops it elsewhere.
 */
#include "game/foundation/LogManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

void LogManager::Log(std::string_view str) {
    if (engine::Platform::platform() == engine::PlatformKind::Desktop) engine::Log::Info(str);
}
