/*
 * Loads the advert identifiers from a JSON text resource, all or nothing. Load parses the text,
 * and Read walks the sections gameIds, placements and adUnits in that order, stopping at the first
 * identifier that is absent or not a string. The name of that section goes into the error line,
 * and the caller gets an empty configuration.
 */
#include "game/ads/AdConfig.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace {

using Json = nlohmann::json;

// The string at key of j; false when j is not an object or the value is not a string.
bool ReadString(const Json& j, const char* key, std::string& out) {
    if (!j.is_object()) return false;
    auto it = j.find(key);
    // Only the type is checked, so an empty string in the file counts as present.
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool ReadUnits(const Json& j, AdConfig::UnitIds& out) {
    return ReadString(j, "rewardCatnip10", out.rewardCatnip10) &&
           ReadString(j, "rewardCatnip30", out.rewardCatnip30) &&
           ReadString(j, "stageBetween", out.stageBetween);
}

// Each value names where it failed, for the error line.
const char* Read(const Json& j, AdConfig& c) {
    // The lookup below returns a reference, so its fallback must be an object that outlives the
    // call. Being null rather than an object, it makes chained lookups and ReadString fail quietly
    // when a parent section is missing.
    const Json empty;
    auto at = [&](const Json& o, const char* key) -> const Json& {
        return o.is_object() && o.contains(key) ? o[key] : empty;
    };
    if (!ReadString(at(j, "gameIds"), "android", c.idAndroid) ||
        !ReadString(at(j, "gameIds"), "iphone", c.idIOS))
        return "gameIds";
    const Json& p = at(j, "placements");
    if (!ReadString(p, "stageBetween", c.stageBetween) ||
        !ReadString(p, "rewardCatnip10", c.rewardCatnip10) ||
        !ReadString(p, "rewardCatnip30", c.rewardCatnip30))
        return "placements";
    const Json& u = at(j, "adUnits");
    if (!ReadUnits(at(at(u, "android"), "live"), c.androidLive) ||
        !ReadUnits(at(at(u, "android"), "test"), c.androidTest) ||
        !ReadUnits(at(at(u, "iphone"), "live"), c.iphoneLive) ||
        !ReadUnits(at(at(u, "iphone"), "test"), c.iphoneTest))
        return "adUnits";
    // Null means success; otherwise the result names the failing section.
    return nullptr;
}

}  // namespace

AdConfig AdConfig::Load(const std::string& path) {
    const auto* text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return {};  // Resources has logged the missing path
    // The false turns off parse exceptions: bad text comes back as a discarded value, tested next.
    Json j = Json::parse(text->text(), nullptr, false);
    if (j.is_discarded()) {
        engine::Log::Error(path + ": not valid JSON");
        return {};
    }
    AdConfig config;
    if (const char* where = Read(j, config)) {
        engine::Log::Error(path + ": missing or wrong identifiers in " + where);
        // Read fills config as it goes, so a half-filled one is thrown away here.
        return {};
    }
    return config;
}
