/*
 * Keeps one process-wide choice of metrics, falling back to the fixed ones while none is
 * installed.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/ui/FixedFontMetrics.h"

namespace engine {

namespace {
struct State {
    const FontMetrics* current = nullptr;
    uint32_t version = 1;
};
// Installed metrics are wiring, like frame hooks: they outlive World::Reset.
State& S() {
    // Allocated once and never deleted, so code running during static destruction can still use
    // it.
    static State& s = *new State;
    return s;
}
const FontMetrics& Fixed() {
    static const FixedFontMetrics& f = *new FixedFontMetrics;
    return f;
}
}  // namespace

const FontMetrics& FontMetrics::Current() {
    const FontMetrics* m = S().current;
    return m ? *m : Fixed();
}

void FontMetrics::SetCurrent(const FontMetrics* metrics) {
    S().current = metrics;
    // Counts even when the same pointer is set again.
    ++S().version;
}

uint32_t FontMetrics::version() {
    return S().version;
}

}  // namespace engine
