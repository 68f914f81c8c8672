/*
 * Runs the two bakes from manifest text to named output bytes. Both read and parse the manifest
 * first and return at once if that fails; after that, each atlas or clip is handled on its own, so
 * one run can report the faults of several entries. Finished results go into the OutputFiles even
 * when another entry fails, so a caller must look at the returned bool before using them.
 */
#include "tools/assetbake/Baker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "tools/assetbake/ArtManifest.h"
#include "tools/assetbake/AtlasBaker.h"
#include "tools/assetbake/EmojiFont.h"
#include "tools/assetbake/LabelFont.h"
#include "tools/assetbake/SpritePainter.h"
#include "tools/assetbake/Synth.h"
#include "tools/assetbake/WavWriter.h"

namespace assetbake {

namespace {

bool ReadText(const std::string& file, std::string& text, Diagnostics& diag) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return diag.Error("cannot read the file");
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// FNV-1a: a clip's noise depends on its name only, never on the order of the manifest.
uint32_t Seed(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

bool Baker::BakeArt(const std::string& manifestFile, Diagnostics& diag, OutputFiles& out, Counts& counts) {
    diag.SetFile(manifestFile);
    std::string text;
    ArtManifest manifest;
    if (!ReadText(manifestFile, text, diag) || !ArtManifest::Parse(text, diag, manifest)) return false;

    EmojiFont emoji;
    LabelFont label;
    std::string error;
    bool ok = true;
    // Fonts are opened only if the manifest needs them, and both are tried before giving up, so
    // two missing fonts give two errors.
    if (manifest.needsEmojiFont() && !emoji.Open(manifest.emojiFont, error))
        ok = diag.ErrorAt("fonts/emoji", error + " (Debian package fonts-noto-color-emoji)");
    if (manifest.needsLabelFont() && !label.Open(manifest.labelFont, error))
        ok = diag.ErrorAt("fonts/label", error + " (Debian package fonts-nanum)");
    if (!ok) return false;

    SpritePainter painter(emoji.isOpen() ? &emoji : nullptr, label.isOpen() ? &label : nullptr);
    AtlasBaker baker(painter);
    for (const AtlasSpec& a : manifest.atlases) {
        BakedAtlas baked;
        if (!baker.Bake(a, diag, baked)) {
            ok = false;
            continue;
        }
        std::string png = baked.image.EncodePng(error);
        if (png.empty()) {
            ok = diag.ErrorAt(a.where, "cannot encode the PNG: " + error);
            continue;
        }
        // The PNG goes beside its atlas text: path "Atlas/UI/Icon" gives "Atlas/UI/Icon.png" and
        // "Atlas/UI/Icon.atlas.json".
        const size_t slash = a.path.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : a.path.substr(0, slash + 1);
        out.Add(folder + baked.textureName, std::move(png));
        out.Add(a.path + ".atlas.json", std::move(baked.json));
        ++counts.atlases;
        counts.sprites += a.sprites.size();
    }
    return ok;
}

bool Baker::SynthesiseClip(const ClipSpec& clip, int sampleRate, Diagnostics& diag, std::vector<float>& out) {
    Synth synth(sampleRate);
    out.clear();
    // Puts the clip's key path on errors recorded by the checks below, and while Render runs; the
    // scope removes it on every return.
    Diagnostics::Scope s(diag, clip.where);
    if (!synth.Render(clip.recipe, Seed(clip.path), diag, out)) return false;
    if (out.empty()) return diag.Error("the recipe makes no sound");
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    // Must come before the division: the gain for a near-zero peak would be huge. A measured peak
    // of 0.5 with a wanted 0.8 gives a gain of 1.6.
    if (peak < 1e-6f) return diag.Error("the recipe makes only silence");
    const float gain = clip.peak / peak;
    // At 44100 Hz the fade is 88 samples. Half the clip is the upper limit, so the two ramps never
    // overlap; where there is a fade, the first and last samples become exactly zero.
    const size_t fade = std::min(out.size() / 2, static_cast<size_t>(sampleRate / 500));
    for (size_t i = 0; i < out.size(); ++i) {
        float g = gain;
        if (i < fade) g *= static_cast<float>(i) / fade;
        if (out.size() - 1 - i < fade) g *= static_cast<float>(out.size() - 1 - i) / fade;
        out[i] *= g;
    }
    return true;
}

bool Baker::BakeSounds(const std::string& manifestFile, Diagnostics& diag, OutputFiles& out, Counts& counts) {
    diag.SetFile(manifestFile);
    std::string text;
    SoundManifest manifest;
    if (!ReadText(manifestFile, text, diag) || !SoundManifest::Parse(text, diag, manifest)) return false;
    bool ok = true;
    for (const ClipSpec& clip : manifest.clips) {
        std::vector<float> samples;
        if (!SynthesiseClip(clip, manifest.sampleRate, diag, samples)) {
            ok = false;
            continue;
        }
        out.Add("Audio/" + clip.path + ".wav", WavWriter::Encode(samples, manifest.sampleRate));
        ++counts.clips;
    }
    return ok;
}

}  // namespace assetbake
