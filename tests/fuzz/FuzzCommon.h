#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"

// What every fuzz target shares: the input as text, and a quiet log (error lines are expected by
// the thousand and would only slow the run).
namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void Quiet() {
    engine::Log::SetEcho(false);
}

}  // namespace fuzz
