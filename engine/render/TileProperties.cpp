/*
 * Stores a tile's named values and converts between JSON, the stored variant and the type a caller
 * asks for. Parse walks the property list, lets ReadValue choose the variant's type and stores
 * each result through Set, which keeps names unique. Readers come in two styles over the same
 * lookup: the Get methods fall back quietly, while the Read methods report a value of the wrong
 * type. Whole numbers and floats convert into each other where nothing is lost to rounding down;
 * bools and texts are matched exactly.
 */
#include "engine/render/TileProperties.h"

#include <cmath>

namespace engine {

namespace {

bool AsInt(const TileProperties::Value& v, int& out) {
    if (auto* i = std::get_if<int>(&v)) {
        out = *i;
        return true;
    }
    // Only whole floats pass: 3.0 becomes 3, while 3.5 is refused and out keeps its value.
    if (auto* f = std::get_if<float>(&v); f && std::floor(*f) == *f) {
        out = static_cast<int>(*f);
        return true;
    }
    return false;
}

bool AsFloat(const TileProperties::Value& v, float& out) {
    if (auto* f = std::get_if<float>(&v)) {
        out = *f;
        return true;
    }
    if (auto* i = std::get_if<int>(&v)) {
        out = static_cast<float>(*i);
        return true;
    }
    return false;
}

// Turns one JSON value into the variant, following the declared type. An empty type is first
// replaced by one that fits the JSON value, so both cases share the checks below. out is written
// only on success.
bool ReadValue(const Json& value, std::string_view type, TileProperties::Value& out, ReadContext& ctx) {
    if (type.empty()) {
        if (value.is_boolean())
            type = "bool";
        else if (value.is_number_integer())
            type = "int";
        else if (value.is_number())
            type = "float";
        else if (value.is_string())
            type = "string";
        else
            return ctx.Error("expected a number, true/false or a text");
    }
    // An object property is stored as a plain int. A declared int must be an integer in the JSON
    // itself, so 2.0 is refused here although a stored float 2.0 can later be read as an int.
    if (type == "int" || type == "object") {
        if (!value.is_number_integer()) return ctx.Error("expected a whole number");
        int v = 0;
        if (!FieldCodec<int>::Read(value, v, ctx)) return false;
        out = v;
    } else if (type == "float") {
        float v = 0;
        if (!FieldCodec<float>::Read(value, v, ctx)) return false;
        out = v;
    } else if (type == "bool") {
        if (!value.is_boolean()) return ctx.Error("expected true or false");
        out = value.get<bool>();
    } else if (type == "string" || type == "color" || type == "file") {
        if (!value.is_string()) return ctx.Error("expected a text");
        out = value.get<std::string>();
    } else {
        return ctx.Error("unsupported property type \"" + std::string(type) + "\"");
    }
    return true;
}

}  // namespace

const TileProperties::Property* TileProperties::Find(std::string_view name) const {
    for (const Property& p : list_)
        if (p.name == name) return &p;
    return nullptr;
}

void TileProperties::Set(std::string name, Value value) {
    // Replacing in place keeps the first position: a=1, b=2, a=3 ends as a=3, b=2. The linear
    // search is what keeps each name single, so Find has one possible match.
    for (Property& p : list_)
        if (p.name == name) {
            p.value = std::move(value);
            return;
        }
    list_.push_back({std::move(name), std::move(value)});
}

int TileProperties::GetInt(std::string_view name, int fallback) const {
    const Property* p = Find(name);
    int v = fallback;
    // A failed conversion gives the same result as a missing property.
    return p && AsInt(p->value, v) ? v : fallback;
}

float TileProperties::GetFloat(std::string_view name, float fallback) const {
    const Property* p = Find(name);
    float v = fallback;
    return p && AsFloat(p->value, v) ? v : fallback;
}

bool TileProperties::GetBool(std::string_view name, bool fallback) const {
    const Property* p = Find(name);
    const bool* b = p ? std::get_if<bool>(&p->value) : nullptr;
    return b ? *b : fallback;
}

std::string TileProperties::GetString(std::string_view name, std::string fallback) const {
    const Property* p = Find(name);
    // Numbers and bools are not turned into text; they give the fallback.
    const std::string* s = p ? std::get_if<std::string>(&p->value) : nullptr;
    return s ? *s : fallback;
}

bool TileProperties::Read(std::string_view name, int& out, ReadContext& ctx) const {
    const Property* p = Find(name);
    // A missing property succeeds without touching out, so callers put their default there
    // beforehand. A failed conversion leaves it alone as well.
    if (!p || AsInt(p->value, out)) return true;
    return ctx.Error("property \"" + std::string(name) + "\" must be a whole number");
}

bool TileProperties::Read(std::string_view name, float& out, ReadContext& ctx) const {
    const Property* p = Find(name);
    if (!p || AsFloat(p->value, out)) return true;
    return ctx.Error("property \"" + std::string(name) + "\" must be a number");
}

bool TileProperties::Read(std::string_view name, bool& out, ReadContext& ctx) const {
    const Property* p = Find(name);
    if (!p) return true;
    if (auto* b = std::get_if<bool>(&p->value)) {
        out = *b;
        return true;
    }
    return ctx.Error("property \"" + std::string(name) + "\" must be true or false");
}

bool TileProperties::Read(std::string_view name, std::string& out, ReadContext& ctx) const {
    const Property* p = Find(name);
    if (!p) return true;
    if (auto* s = std::get_if<std::string>(&p->value)) {
        out = *s;
        return true;
    }
    return ctx.Error("property \"" + std::string(name) + "\" must be a text");
}

// Adds to what out already holds. The first bad entry stops the reading, and the properties stored
// before it remain in out.
bool TileProperties::Parse(const Json& j, TileProperties& out, ReadContext& ctx) {
    if (!j.is_array()) return ctx.Error("expected a list of properties");
    for (size_t i = 0; i < j.size(); ++i) {
        // The index, and "value" further down, place an error at the exact entry, counted from 0.
        ReadContext::Scope s(ctx, i);
        const Json& p = j[i];
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string())
            return ctx.Error("expected {\"name\", \"type\", \"value\"}");
        if (!p.contains("value")) return ctx.Error("missing \"value\"");
        std::string type;
        if (p.contains("type")) {
            if (!p["type"].is_string()) return ctx.Error("expected a type name");
            type = p["type"].get<std::string>();
        }
        Value v;
        ReadContext::Scope sv(ctx, "value");
        if (!ReadValue(p["value"], type, v, ctx)) return false;
        out.Set(p["name"].get<std::string>(), std::move(v));
    }
    return true;
}

}  // namespace engine
