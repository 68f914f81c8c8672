#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/resources/FieldCodec.h"

namespace engine {

// The custom properties of a tile as the map editor wrote them: named ints, floats, bools and
// texts (colours and file names arrive as texts), in file order.
class TileProperties {
public:
    using Value = std::variant<int, float, bool, std::string>;
    struct Property {
        std::string name;
        Value value;
    };

    bool empty() const { return list_.empty(); }
    size_t size() const { return list_.size(); }
    const std::vector<Property>& list() const { return list_; }
    const Property* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // A later property of the same name replaces the earlier one.
    void Set(std::string name, Value value);

    // Value or fallback when absent or of another type; a float property also reads as an int
    // when it is whole, and an int one as a float.
    int GetInt(std::string_view name, int fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    std::string GetString(std::string_view name, std::string fallback = {}) const;

    // For tile kinds reading their values: absent leaves out as it is and succeeds; present with a
    // type that cannot be read is ctx.Error(...) and false.
    bool Read(std::string_view name, int& out, ReadContext& ctx) const;
    bool Read(std::string_view name, float& out, ReadContext& ctx) const;
    bool Read(std::string_view name, bool& out, ReadContext& ctx) const;
    bool Read(std::string_view name, std::string& out, ReadContext& ctx) const;

    // Reads a Tiled "properties" list: [{"name", "type", "value"}, ...]. The type may be left out
    // (older files); it then follows the JSON value.
    static bool Parse(const Json& j, TileProperties& out, ReadContext& ctx);

private:
    std::vector<Property> list_;
};

}  // namespace engine
