/*
 * Turns clip JSON into tracks and events, and samples tracks at a given time. AnimationClip::Read
 * passes each track to ReadTrack, which must settle the property before the keys because ReadValue
 * interprets a value by its property. Reading stops at the first error, which can leave the clip
 * partly filled, and nested ReadContext scopes follow the position in the JSON. Sampling depends
 * on keys being in time order, which ReadTrack enforces.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Indexed by AnimationProperty: ReadTrack casts a name's position to the enum, so both lists must
// keep the same order.
const char* const kPropertyNames[] = {"sprite", "position", "scale", "rotation", "color", "alpha", "active"};

// The key list in time order: the last key at or before the time, or the first.
template <class K>
const K& KeyAt(const std::vector<K>& keys, float time, size_t* nextIndex = nullptr) {
    // Finds the first key strictly later than the time. With keys at 0, 0.25 and 0.5, time 0.25
    // gives next index 2 and returns key 1; among keys at one time the last wins. The list must
    // not be empty, since front() is read for early times.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const K& k) { return t < k.time; });
    if (nextIndex) *nextIndex = static_cast<size_t>(next - keys.begin());
    return next == keys.begin() ? keys.front() : *(next - 1);
}

// Reads one key value into k; mask says which components this value sets.
bool ReadValue(AnimationProperty p, const Json& j, AnimationKey& k, uint8_t& mask, ReadContext& ctx) {
    switch (p) {
        case AnimationProperty::Sprite:
            mask = 1;
            return FieldCodec<Sprite*>::Read(j, k.sprite, ctx);
        case AnimationProperty::Active:
            if (!j.is_boolean()) return ctx.Error("expected true or false");
            k.value[0] = j.get<bool>() ? 1.0f : 0.0f;
            mask = 1;
            return true;
        case AnimationProperty::Alpha:
            if (!FieldCodec<float>::Read(j, k.value[0], ctx)) return false;
            mask = 1;
            return true;
        case AnimationProperty::Color: {
            Color c;
            if (!FieldCodec<Color>::Read(j, c, ctx)) return false;
            k.value[0] = c.r, k.value[1] = c.g, k.value[2] = c.b, k.value[3] = c.a;
            mask = 0xF;
            return true;
        }
        case AnimationProperty::Rotation:
            // A single angle goes to the z slot and sets only bit 2, leaving x and y out of the
            // mask.
            if (j.is_number()) {
                if (!FieldCodec<float>::Read(j, k.value[2], ctx)) return false;
                mask = 0x4;
                return true;
            }
            if (!j.is_array() || j.size() != 3) return ctx.Error("expected an angle or [x, y, z]");
            break;
        case AnimationProperty::Scale:
            // One number scales all axes: 2 becomes 2, 2, 2 with mask 0x7, whereas [2, 2] gives
            // mask 0x3 and leaves z out.
            if (j.is_number()) {
                if (!FieldCodec<float>::Read(j, k.value[0], ctx)) return false;
                k.value[1] = k.value[2] = k.value[0];
                mask = 0x7;
                return true;
            }
            // The list form of scale has the same size rule as position.
            [[fallthrough]];
        case AnimationProperty::Position:
            if (!j.is_array() || j.size() < 2 || j.size() > 3)
                return ctx.Error("expected [x, y] or [x, y, z]");
            break;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return ctx.Error("expected numbers");
        if (!FieldCodec<float>::Read(j[i], k.value[i], ctx)) return false;
    }
    // One bit per number read: two give (1 << 2) - 1 = 0x3, three give 0x7.
    mask = static_cast<uint8_t>((1u << j.size()) - 1);
    return true;
}

bool ReadTrack(const Json& j, AnimationTrack& t, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Error("expected a track");
    // Unknown names are refused up front, so a misspelt optional field is reported instead of
    // silently falling back to its default.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key != "path" && key != "property" && key != "interpolation" && key != "keys") {
            ReadContext::Scope s(ctx, key);
            return ctx.Error("unknown track field");
        }
    }
    if (j.contains("path")) {
        ReadContext::Scope s(ctx, "path");
        if (!FieldCodec<std::string>::Read(j["path"], t.path, ctx)) return false;
    }
    {
        ReadContext::Scope s(ctx, "property");
        if (!j.contains("property") || !j["property"].is_string())
            return ctx.Error("expected a property name");
        auto name = j["property"].get<std::string>();
        auto found = std::find(std::begin(kPropertyNames), std::end(kPropertyNames), name);
        if (found == std::end(kPropertyNames)) return ctx.Error("unknown property '" + name + "'");
        t.property = static_cast<AnimationProperty>(found - std::begin(kPropertyNames));
    }
    if (j.contains("interpolation")) {
        ReadContext::Scope s(ctx, "interpolation");
        const Json& v = j["interpolation"];
        if (v != "linear" && v != "step") return ctx.Error("expected \"linear\" or \"step\"");
        t.step = v == "step";
    }
    // Comes after the interpolation field so that it overrides an authored "linear": a sprite
    // pointer or an on/off flag has no value in between.
    if (t.property == AnimationProperty::Sprite || t.property == AnimationProperty::Active) t.step = true;

    ReadContext::Scope s(ctx, "keys");
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        return ctx.Error("a track needs a list of keys");
    const Json& keys = j["keys"];
    t.keys.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        ReadContext::Scope ks(ctx, i);
        const Json& k = keys[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number()) return ctx.Error("a key is [time, value]");
        if (!FieldCodec<float>::Read(k[0], t.keys[i].time, ctx)) return false;
        // Equal times are allowed and make a jump: at that exact time KeyAt picks the later of the
        // two keys.
        if (i > 0 && t.keys[i].time < t.keys[i - 1].time) return ctx.Error("keys out of time order");
        uint8_t mask = 0;
        ReadContext::Scope vs(ctx, 1);
        if (!ReadValue(t.property, k[1], t.keys[i], mask, ctx)) return false;
        // The track stores one mask for all its keys, set by the first, so [x, y] and [x, y, z]
        // cannot be mixed.
        if (i > 0 && mask != t.mask) return ctx.Error("every key of a track needs the same components");
        t.mask = mask;
    }
    return true;
}

bool ReadEvent(const Json& j, AnimationEvent& e, ReadContext& ctx) {
    if (!j.is_object() || !j.contains("time") || !j["time"].is_number() || !j.contains("function") ||
        !j["function"].is_string() || j["function"].get<std::string>().empty())
        return ctx.Error("an event is {\"time\": seconds, \"function\": name}");
    if (!FieldCodec<float>::Read(j["time"], e.time, ctx)) return false;
    e.function = j["function"].get<std::string>();
    return true;
}

}  // namespace

void AnimationTrack::Sample(float time, float out[4]) const {
    // Without keys, out is left as the caller filled it.
    if (keys.empty()) return;
    size_t next = 0;
    const AnimationKey& a = KeyAt(keys, time, &next);
    // Next is 0 before the first key and keys.size() from the last key's time on; in both cases
    // there is no pair to blend, so the end key is held.
    if (step || next == 0 || next == keys.size()) {
        std::copy(std::begin(a.value), std::end(a.value), out);
        return;
    }
    const AnimationKey& b = keys[next];
    // Here a.time <= time < b.time, so the divisor is positive even when other keys share a time.
    // For keys (0, 0) and (0.5, 10), time 0.125 gives s = 0.25 and a value of 2.5.
    float s = (time - a.time) / (b.time - a.time);
    for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * s;
}

Sprite* AnimationTrack::SampleSprite(float time) const {
    return keys.empty() ? nullptr : KeyAt(keys, time).sprite;
}

bool AnimationClip::Read(const Json& j, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Error("expected a clip");
    bool hasLength = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        ReadContext::Scope s(ctx, key);
        if (key == "length") {
            if (!FieldCodec<float>::Read(*it, length, ctx)) return false;
            if (length < 0) return ctx.Error("a length cannot be negative");
            hasLength = true;
        } else if (key == "loop") {
            if (!FieldCodec<bool>::Read(*it, loop, ctx)) return false;
        } else if (key == "tracks") {
            if (!it->is_array()) return ctx.Error("expected a list of tracks");
            tracks.resize(it->size());
            for (size_t i = 0; i < it->size(); ++i) {
                ReadContext::Scope is(ctx, i);
                if (!ReadTrack((*it)[i], tracks[i], ctx)) return false;
            }
        } else if (key == "events") {
            if (!it->is_array()) return ctx.Error("expected a list of events");
            events.resize(it->size());
            for (size_t i = 0; i < it->size(); ++i) {
                ReadContext::Scope is(ctx, i);
                if (!ReadEvent((*it)[i], events[i], ctx)) return false;
            }
            // Unlike keys, events may be authored in any order; the stable sort keeps the authored
            // order of events that share a time.
            std::stable_sort(
                events.begin(), events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        } else {
            return ctx.Error("unknown clip field");
        }
    }
    // Done after the loop because tracks and events must both be read first. Keys ending at 0.5
    // and an event at 0.75 give 0.75; an authored length is kept even if keys lie beyond it.
    // ReadTrack refuses empty key lists, so back() has a key to return.
    if (!hasLength) {
        for (auto& t : tracks) length = std::max(length, t.keys.back().time);
        for (auto& e : events) length = std::max(length, e.time);
    }
    return true;
}

}  // namespace engine
