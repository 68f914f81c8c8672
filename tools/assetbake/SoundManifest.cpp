/*
 * Turns the JSON text of the sound manifest into a sample rate and a list of clip specs. Parse
 * first walks the top-level fields, then the clips, and carries on after most faults so that one
 * run reports many of them. Diagnostics scopes follow the walk and give each message its place in
 * the document. The result is usable only when Parse returns true, since out is filled along the
 * way.
 */
#include "tools/assetbake/SoundManifest.h"

#include <map>

namespace assetbake {

namespace {

using Json = nlohmann::ordered_json;

// Checks each part between slashes, so "Sound//button" and "../button" both fail, and an accepted
// path has no step to a parent folder.
bool ValidClipPath(const std::string& p) {
    if (p.empty() || p.front() == '/' || p.back() == '/' || p.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        std::string part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string BaseName(const std::string& p) {
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace

bool SoundManifest::Parse(const std::string& text, Diagnostics& d, SoundManifest& out) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return d.Error("not valid JSON");
    if (!j.is_object()) return d.Error("expected an object with \"clips\"");
    bool ok = true;
    const Json* clips = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
        Diagnostics::Scope s(d, it.key());
        if (it.key() == "sampleRate") {
            if (!it->is_number_integer() || (it->get<int>() != 22050 && it->get<int>() != 44100))
                ok = d.Error("expected 22050 or 44100");
            else
                out.sampleRate = it->get<int>();
        } else if (it.key() == "clips") {
            if (!it->is_object() || it->empty())
                ok = d.Error("expected an object of clips by path under Audio/");
            else
                clips = &*it;
        } else if (it.key() != "about") {
            ok = d.Error("unknown field");
        }
    }
    // If an earlier fault was reported, such as "clips" having the wrong type, the short circuit
    // keeps a misleading "missing" message from following it.
    if (!clips) return ok && d.Error("missing \"clips\"");
    Diagnostics::Scope cs(d, "clips");
    std::map<std::string, std::string> byName;
    for (auto it = clips->begin(); it != clips->end(); ++it) {
        Diagnostics::Scope one(d, it.key());
        ClipSpec c;
        c.path = it.key();
        c.where = d.where();
        if (!ValidClipPath(c.path)) {
            ok = d.Error("a clip is named by its path under Audio/, like \"Sound/button\"");
            continue;
        }
        // Keyed by the last path part, so "Sound/button" and "Music/button" clash. A name stays
        // taken even when its recipe is then rejected.
        auto [prev, fresh] = byName.emplace(BaseName(c.path), c.path);
        if (!fresh) {
            ok = d.Error("the name \"" + BaseName(c.path) + "\" is taken by \"" + prev->second + "\"");
            continue;
        }
        if (!it->is_object()) {
            ok = d.Error("expected a recipe {\"recipe\": ...}");
            continue;
        }
        c.recipe = *it;
        if (auto peak = c.recipe.find("peak"); peak != c.recipe.end()) {
            if (!peak->is_number() || peak->get<double>() <= 0 || peak->get<double>() > 1) {
                Diagnostics::Scope ps(d, "peak");
                ok = d.Error("expected a number above 0, at most 1");
                continue;
            }
            c.peak = peak->get<float>();
            // The peak belongs to the clip, not to the synthesis; left in, it would be reported by
            // the synthesiser as an unknown parameter.
            c.recipe.erase("peak");
        }
        out.clips.push_back(std::move(c));
    }
    return ok;
}

}  // namespace assetbake
