/*
 * Turns the JSON text of an art manifest into an ArtManifest, checking each field and recording
 * faults in a Diagnostics object. Parse walks the top level and calls ReadAtlas for each atlas,
 * which calls ReadSprite, which hands nested objects to ReadBack, ReadLabel, ReadTile and
 * ReadHouse. Each of these loops over the keys it finds, opens a Diagnostics::Scope so that errors
 * carry the path of the entry, and keeps going after a fault so that one run can report several.
 * Error's result doubles as the false return value. Checks that compare fields wait until the loop
 * is over, because keys may come in any order.
 */
#include "tools/assetbake/ArtManifest.h"

#include <nlohmann/json.hpp>

#include "tools/assetbake/TilePainter.h"

namespace assetbake {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxSpriteSize = 1024;

bool ReadColor(const Json& j, Rgba& out, Diagnostics& d) {
    if (!j.is_string() || !Rgba::FromHex(j.get<std::string>(), out))
        return d.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return true;
}

// The range is checked in double, before the value is narrowed to float, and out is left alone on
// failure.
bool ReadNumber(const Json& j, float& out, float lo, float hi, Diagnostics& d) {
    if (!j.is_number() || j.get<double>() < lo || j.get<double>() > hi)
        return d.Error("expected a number from " + Json(lo).dump() + " to " + Json(hi).dump());
    out = j.get<float>();
    return true;
}

// Reads a long long first, so that 5000000000 is refused by the range check instead of being cut
// down to some int that might pass. A number written as 128.0 is not an integer to the JSON
// library and is refused too.
bool ReadInt(const Json& j, int& out, int lo, int hi, Diagnostics& d) {
    if (!j.is_number_integer() || j.get<long long>() < lo || j.get<long long>() > hi)
        return d.Error("expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    out = j.get<int>();
    return true;
}

// An empty string counts as a fault. The callers depend on this: a required text that is still
// empty after a clean loop can only mean that its key was absent.
bool ReadString(const Json& j, std::string& out, Diagnostics& d) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) return d.Error("expected a text");
    out = j.get<std::string>();
    return true;
}

// "size": 128 (square) or [w, h].
bool ReadSize(const Json& j, int& w, int& h, Diagnostics& d) {
    if (j.is_number_integer()) {
        if (!ReadInt(j, w, 1, kMaxSpriteSize, d)) return false;
        h = w;
        return true;
    }
    // A pair of integers outside the limits drops through to the same message as a value of the
    // wrong type.
    if (j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer()) {
        w = j[0].get<int>();
        h = j[1].get<int>();
        if (w >= 1 && h >= 1 && w <= kMaxSpriteSize && h <= kMaxSpriteSize) return true;
    }
    return d.Error("expected a size in pixels, 1 to " + std::to_string(kMaxSpriteSize) +
                   ", or [width, height]");
}

bool ExpectObject(const Json& j, Diagnostics& d, const char* what) {
    if (!j.is_object()) return d.Error(std::string("expected an object ") + what);
    return true;
}

bool ReadBack(const Json& j, BackSpec& b, Diagnostics& d) {
    if (!ExpectObject(j, d, "{\"shape\": ..., \"color\": ...}")) return false;
    // Once false, ok must stay false: branches either set it to false or combine it with the new
    // result.
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        Diagnostics::Scope s(d, it.key());
        const std::string& k = it.key();
        if (k == "shape") {
            if (!ReadString(*it, b.shape, d))
                ok = false;
            else if (b.shape != "box" && b.shape != "roundbox" && b.shape != "circle")
                ok = d.Error("unknown shape \"" + b.shape + "\" (box, roundbox or circle)");
        } else if (k == "color") {
            // The reader stands before "&& ok" on purpose. The other way round, an earlier fault
            // would skip the call, and this field's own fault would go unreported.
            ok = ReadColor(*it, b.color, d) && ok;
        } else if (k == "radius") {
            ok = ReadNumber(*it, b.radius, 0, 0.5f, d) && ok;
        } else if (k == "outline") {
            ok = ReadColor(*it, b.outline, d) && ok;
        } else if (k == "outlineWidth") {
            ok = ReadInt(*it, b.outlineWidth, 0, 64, d) && ok;
        } else if (k == "inset") {
            ok = ReadInt(*it, b.inset, 0, 256, d) && ok;
        } else {
            ok = d.Error("unknown field");
        }
    }
    // Looked at only when all fields were good, so a misspelt shape value does not also draw a
    // "missing" error. The key's scope has closed by now, so the error is filed under the
    // enclosing object.
    if (ok && b.shape.empty()) return d.Error("missing \"shape\"");
    // An outline with a width but zero alpha, which is the default, takes its colour from the
    // fill. This has to wait for the end of the loop, since "color" may follow "outlineWidth" in
    // the manifest.
    if (ok && b.outlineWidth > 0 && b.outline.a == 0) b.outline = b.color.Shade(0.6f);
    return ok;
}

bool ReadLabel(const Json& j, LabelSpec& l, Diagnostics& d) {
    // A bare string is short for an object with only "text"; all other fields keep their defaults.
    if (j.is_string()) return ReadString(j, l.text, d);
    if (!ExpectObject(j, d, "or a text")) return false;
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        Diagnostics::Scope s(d, it.key());
        const std::string& k = it.key();
        if (k == "text") {
            ok = ReadString(*it, l.text, d) && ok;
        } else if (k == "color") {
            ok = ReadColor(*it, l.color, d) && ok;
        } else if (k == "outline") {
            ok = ReadColor(*it, l.outline, d) && ok;
        } else if (k == "outlineWidth") {
            // The range starts at 0, so the default of -1, which asks for an automatic width, can
            // only be had by leaving the field out. The same goes for "size" below.
            ok = ReadInt(*it, l.outlineWidth, 0, 64, d) && ok;
        } else if (k == "size") {
            ok = ReadNumber(*it, l.size, 0.05f, 1, d) && ok;
        } else if (k == "position") {
            if (!ReadString(*it, l.position, d))
                ok = false;
            else if (l.position != "center" && l.position != "top" && l.position != "bottom" &&
                     l.position != "bottomRight")
                ok = d.Error("unknown position \"" + l.position + "\" (center, top, bottom or bottomRight)");
        } else {
            ok = d.Error("unknown field");
        }
    }
    if (ok && l.text.empty()) return d.Error("missing \"text\"");
    return ok;
}

bool ReadTile(const Json& j, TileSpec& t, Diagnostics& d) {
    if (!ExpectObject(j, d, "{\"pattern\": ...}")) return false;
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        Diagnostics::Scope s(d, it.key());
        const std::string& k = it.key();
        if (k == "pattern") {
            if (!ReadString(*it, t.pattern, d))
                ok = false;
            else if (!TilePainter::IsPattern(t.pattern))
                ok = d.Error("unknown tile pattern \"" + t.pattern + "\" (" + TilePainter::PatternList() +
                             ")");
        } else if (k == "level") {
            ok = ReadInt(*it, t.level, 0, 8, d) && ok;
        } else if (k == "color") {
            // Read into a local first, so the optional is set only by a valid colour and stays
            // empty when the key is absent or wrong.
            Rgba c;
            if (ReadColor(*it, c, d))
                t.color = c;
            else
                ok = false;
        } else if (k == "side") {
            Rgba c;
            if (ReadColor(*it, c, d))
                t.side = c;
            else
                ok = false;
        } else {
            ok = d.Error("unknown field");
        }
    }
    if (ok && t.pattern.empty()) return d.Error("missing \"pattern\"");
    return ok;
}

// Follows the same scheme as ReadTile, with "part" as the required field. The colours go straight
// into the spec, so those not given keep the defaults of HouseSpec.
bool ReadHouse(const Json& j, HouseSpec& h, Diagnostics& d) {
    if (!ExpectObject(j, d, "{\"part\": ...}")) return false;
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        Diagnostics::Scope s(d, it.key());
        const std::string& k = it.key();
        if (k == "part") {
            if (!ReadString(*it, h.part, d))
                ok = false;
            else if (!HousePainter::IsPart(h.part))
                ok = d.Error("unknown house part \"" + h.part + "\" (room, roof, window)");
        } else if (k == "color") {
            ok = ReadColor(*it, h.color, d) && ok;
        } else if (k == "accent") {
            ok = ReadColor(*it, h.accent, d) && ok;
        } else if (k == "floor") {
            ok = ReadColor(*it, h.floor, d) && ok;
        } else {
            ok = d.Error("unknown field");
        }
    }
    if (ok && h.part.empty()) return d.Error("missing \"part\"");
    return ok;
}

bool ReadSprite(const Json& j, SpriteSpec& sp, int defaultSize, Diagnostics& d) {
    if (!ExpectObject(j, d, "{\"emoji\": ...} or {\"tile\": ...}")) return false;
    bool ok = true;
    // Records whether the sprite gave its own size. The default is always square, so only an
    // explicit size can break the square rule for tiles.
    bool sized = false;
    // The atlas default replaces the 128 of SpriteSpec and must be set before the loop, or it
    // would overwrite a "size" already read.
    sp.width = sp.height = defaultSize;
    for (auto it = j.begin(); it != j.end(); ++it) {
        Diagnostics::Scope s(d, it.key());
        const std::string& k = it.key();
        if (k == "emoji") {
            ok = ReadString(*it, sp.emoji, d) && ok;
        } else if (k == "size") {
            sized = ReadSize(*it, sp.width, sp.height, d);
            ok = sized && ok;
        } else if (k == "tint") {
            ok = ReadColor(*it, sp.tint, d) && ok;
        } else if (k == "saturation") {
            ok = ReadNumber(*it, sp.saturation, 0, 2, d) && ok;
        } else if (k == "glyphScale") {
            ok = ReadNumber(*it, sp.glyphScale, 0.05f, 1, d) && ok;
        } else if (k == "glyphStand") {
            if (!it->is_boolean())
                ok = d.Error("expected true or false");
            else
                sp.glyphStand = it->get<bool>();
        } else if (k == "back") {
            // A fresh spec is filled and copied in only when it was read without a fault; the
            // other nested objects below are handled the same way.
            BackSpec b;
            if (ReadBack(*it, b, d))
                sp.back = b;
            else
                ok = false;
        } else if (k == "label") {
            LabelSpec l;
            if (ReadLabel(*it, l, d))
                sp.label = l;
            else
                ok = false;
        } else if (k == "tile") {
            TileSpec t;
            if (ReadTile(*it, t, d))
                sp.tile = t;
            else
                ok = false;
        } else if (k == "house") {
            HouseSpec h;
            if (ReadHouse(*it, h, d))
                sp.house = h;
            else
                ok = false;
        } else if (k == "pivot") {
            // The shape of the array is tested before its elements are touched. Any two numbers
            // are taken, such as [0.5, 0] for the middle of the bottom edge.
            if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
                ok = d.Error("expected [x, y], (0, 0) the bottom left");
            else
                sp.pivot = std::array<float, 2>{(*it)[0].get<float>(), (*it)[1].get<float>()};
        } else if (k == "border") {
            std::array<int, 4> b{};
            // The size test comes first because the loop indexes four elements. The loop stops at
            // the first bad element, so one error covers the whole border.
            bool good = it->is_array() && it->size() == 4;
            for (size_t i = 0; good && i < 4; ++i) {
                good = (*it)[i].is_number_integer() && (*it)[i].get<int>() >= 0;
                if (good) b[i] = (*it)[i].get<int>();
            }
            if (good)
                sp.border = b;
            else
                ok = d.Error("expected [left, bottom, right, top] in pixels");
        } else if (k != "about") {
            // "about" is let through unread, which leaves room for a note in the manifest. Every
            // other unknown key is an error, so a typing mistake cannot pass unnoticed.
            ok = d.Error("unknown field");
        }
    }
    // The checks below compare fields with each other, and on a half-read sprite they could report
    // faults that merely follow from the first one.
    if (!ok) return false;
    if (sp.tile) {
        if (!sp.emoji.empty() || sp.back || sp.label)
            return d.Error("a tile takes no \"emoji\", \"back\" or \"label\"");
        // [128, 128] passes, as it says the same as 128; [128, 64] does not, because the height is
        // worked out below.
        if (sized && sp.width != sp.height) return d.Error("a tile's size is its width: one number");
        if (sp.width % 2 != 0) return d.Error("a tile's width must be even (a level is half a tile)");
        // Raised tiles stand above their cell: the top face, then half a tile of front face per level.
        sp.height = sp.width + sp.width / 2 * sp.tile->level;
        return true;
    }
    if (sp.house) {
        if (!sp.emoji.empty() || sp.back || sp.label)
            return d.Error("a house part takes no \"emoji\", \"back\" or \"label\"");
        return true;
    }
    if (sp.emoji.empty() && !sp.back && !sp.label)
        return d.Error("nothing to draw: give \"emoji\", \"back\", \"label\" or \"tile\"");
    return true;
}

bool ReadAtlas(const Json& j, AtlasSpec& a, Diagnostics& d) {
    if (!ExpectObject(j, d, "{\"sprites\": {...}}")) return false;
    bool ok = true;
    int size = 128;
    // Only remembered in the loop and read afterwards, because "size" may come after "sprites" and
    // every sprite needs the final default. The pointer leads into j, which outlives its use here.
    const Json* sprites = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
        Diagnostics::Scope s(d, it.key());
        const std::string& k = it.key();
        if (k == "pixelsPerUnit") {
            ok = ReadNumber(*it, a.pixelsPerUnit, 1, 10000, d) && ok;
        } else if (k == "size") {
            ok = ReadInt(*it, size, 1, kMaxSpriteSize, d) && ok;
        } else if (k == "sprites") {
            if (!it->is_object() || it->empty())
                ok = d.Error("expected an object of named sprites");
            else
                sprites = &*it;
        } else if (k != "about") {
            ok = d.Error("unknown field");
        }
    }
    // With a faulty atlas field the sprites are not looked at, so their faults show up only once
    // the field is right.
    if (!ok) return false;
    if (!sprites) return d.Error("missing \"sprites\"");
    // Json is the ordered kind, so sprites are kept, and their faults reported, in the order of
    // the manifest rather than by name.
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        // Sprite errors are named by atlas and sprite alone: "atlases/<atlas>/<sprite>".
        Diagnostics::Scope s(d, it.key());
        SpriteSpec sp;
        sp.name = it.key();
        sp.where = d.where();
        if (sp.name.empty() || sp.name.find('#') != std::string::npos) {
            ok = d.Error("a sprite name must be a non-empty text without '#'");
        } else if (ReadSprite(*it, sp, size, d)) {
            // Only sprites without faults are kept, but the loop goes on to check the rest. One
            // bad sprite still makes the result false, and Parse then leaves out the whole atlas.
            a.sprites.push_back(std::move(sp));
        } else {
            ok = false;
        }
    }
    return ok;
}

bool ValidAtlasPath(const std::string& p) {
    // The empty test must come first, as front() and back() are undefined on an empty string.
    if (p.empty() || p.front() == '/' || p.back() == '/' || p.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // Cuts the path at each slash. "Atlas/Stage/Targets" has 19 characters and gives the parts at
    // 0, 6 and 12; the last one ends at 19, which sets start to 20 and ends the loop. A double
    // slash shows up as an empty part, and ".." is refused because it would lead out of the
    // resource tree.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        std::string part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('#') != std::string::npos) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// Tiles and house parts never count here, since ReadSprite refuses an emoji on them.
bool ArtManifest::needsEmojiFont() const {
    for (const AtlasSpec& a : atlases)
        for (const SpriteSpec& s : a.sprites)
            if (!s.emoji.empty()) return true;
    return false;
}

// Tests whether a label is present, not its text: ReadLabel never lets a label without text
// through.
bool ArtManifest::needsLabelFont() const {
    for (const AtlasSpec& a : atlases)
        for (const SpriteSpec& s : a.sprites)
            if (s.label) return true;
    return false;
}

bool ArtManifest::Parse(const std::string& text, Diagnostics& d, ArtManifest& out) {
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value and is
    // reported like any other fault.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return d.Error("not valid JSON");
    if (!j.is_object()) return d.Error("expected an object with \"atlases\"");
    bool ok = true;
    // Held back until the loop ends, as in ReadAtlas. Fonts are written to out at once and atlases
    // are appended to it, so out should start fresh and may be partly filled when the result is
    // false.
    const Json* atlases = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
        Diagnostics::Scope s(d, it.key());
        const std::string& k = it.key();
        if (k == "fonts") {
            if (!ExpectObject(*it, d, "{\"emoji\": file, \"label\": file}")) {
                ok = false;
                continue;
            }
            for (auto f = it->begin(); f != it->end(); ++f) {
                Diagnostics::Scope fs(d, f.key());
                if (f.key() == "emoji")
                    ok = ReadString(*f, out.emojiFont, d) && ok;
                else if (f.key() == "label")
                    ok = ReadString(*f, out.labelFont, d) && ok;
                else
                    ok = d.Error("unknown font (emoji or label)");
            }
        } else if (k == "atlases") {
            if (!it->is_object())
                ok = d.Error("expected an object of atlases by resource path");
            else
                atlases = &*it;
        } else if (k != "about") {
            ok = d.Error("unknown field");
        }
    }
    // The result is false either way. The error is added only if nothing was recorded before, so
    // an "atlases" of the wrong type is not also called missing.
    if (!atlases) return ok && d.Error("missing \"atlases\"");
    // The loop's scope for this key has closed, so it is opened again to put "atlases" in front of
    // each atlas and sprite path.
    Diagnostics::Scope s(d, "atlases");
    for (auto it = atlases->begin(); it != atlases->end(); ++it) {
        Diagnostics::Scope as(d, it.key());
        AtlasSpec a;
        a.path = it.key();
        a.where = d.where();
        if (!ValidAtlasPath(a.path)) {
            // The contents of a wrongly named atlas are skipped, while the atlases after it are
            // still checked.
            ok = d.Error("an atlas is named by its resource path, like \"Atlas/Stage/Targets\"");
            continue;
        }
        if (ReadAtlas(*it, a, d))
            out.atlases.push_back(std::move(a));
        else
            ok = false;
    }
    // False as soon as one entry failed, even though the good atlases are in out; callers have to
    // look at the result and not at the list. An empty "atlases" object is accepted and gives an
    // empty list.
    return ok;
}

}  // namespace assetbake
