#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetbake/Diagnostics.h"

namespace assetbake {

// Makes mono sound from a recipe object, {"recipe": name, ...parameters}:
//   tone    an oscillator (sine, triangle, square, saw) with a pitch sweep, vibrato, partials and an
//           attack/decay/release envelope: blips, bells, drums
//   noise   white or pink noise through a swept, wobbling filter: wind, thumps, swishes
//   meow    a voiced pitch glide with moving formants
//   melody  voices playing note lists at a tempo, plus a drum voice; every note ends inside its own
//           length, so a melody loops without a click
//   mix     other recipes placed at times, with gains
// The same recipe and seed always give the same samples.
class Synth {
public:
    explicit Synth(int sampleRate) : rate_(sampleRate) {}
    int sampleRate() const { return rate_; }

    static bool IsRecipe(std::string_view name);
    static std::string RecipeList();

    // Appends nothing and returns false, after recording the fault in diag at its current path, when
    // the recipe is unknown or a parameter is wrong.
    bool Render(const nlohmann::ordered_json& recipe, uint32_t seed, Diagnostics& diag,
                std::vector<float>& out);

private:
    int rate_;
};

}  // namespace assetbake
