// stagecheck: proves the shipped stage content. For every row of the stage table it checks the map
// pieces against the tables (files, sizes, tile kinds, limits, start, targets on reachable tiles),
// plays every story and tutorial stage with the runner's bot on several seeds (a clear on most of
// them, with the time left as the margin) and every random stage for a minute, and walks the
// condition and reward chains (every row named exists, every UI level, comic, sector and furniture
// can be won). One line per fault, "file: row: reason"; exit 1 when there is any.
//
//   stagecheck [--purrade PATH] [--resources DIR] [--work DIR] [--seeds N] [--jobs N] [--static]
//
// Without options it checks the source tree's content with the runner built beside it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

// POSIX leaves this declaration to the program. Start hands it to posix_spawn, so each runner
// inherits this process's environment.
extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What the command line chose. Paths left empty are filled in by main: purrade is the runner to
// start, resources the content root, work the scratch folder of the runs. main keeps seeds and
// jobs at 1 or more.
struct Options {
    std::string purrade, resources, work;
    int seeds = 5, jobs = 4;
    bool staticOnly = false;
};

// Shared by all the checks and filled through Fault. It is more than output: main starts the bot's
// runs only while it is empty, and the exit code depends on it.
std::vector<std::string> faults;

// No stage map is near this wide; a larger size is a broken file, not a map to allocate.
constexpr int kMaxSide = 1000;

// Records the fault and returns, so one run can list many. A caller whose next steps need the
// broken data must stop by itself.
void Fault(const std::string& where, const std::string& why) {
    faults.push_back(where + ": " + why);
}

// The false argument makes a syntax error come back as a discarded value instead of an exception.
// An unopenable file and a malformed one both give nullopt; ReadLayer asks the file system to tell
// them apart.
std::optional<json> ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// A table text as rows by their _ID, in file order.
struct Table {
    // Path below the resource folder, also used as the start of fault lines about this table.
    std::string file;
    std::vector<json> rows;
    // A linear search that returns the first row with the id, or null. The pointer goes into rows,
    // so it is good only while the table lives and its rows stay unchanged.
    const json* Find(int id) const {
        for (const json& r : rows)
            if (r.value("_ID", -1) == id) return &r;
        return nullptr;
    }
};

// A table that cannot be read is recorded as a fault and comes back without rows, so the checks
// that follow can still run.
Table LoadTable(const Options& o, const std::string& name) {
    Table t;
    t.file = "GameData/Data/" + name + ".json";
    auto j = ReadJson(fs::path(o.resources) / t.file);
    if (!j || !j->contains("list") || !(*j)["list"].is_array()) {
        Fault(t.file, "missing or not a table text");
        return t;
    }
    for (const json& r : (*j)["list"])
        if (r.is_object()) t.rows.push_back(r);
    return t;
}

// Column names carry an underscore in the table text, so "StageTime" is read from "_StageTime". A
// column that is missing or not a whole number reads as 0, which the callers treat as none.
int Int(const json& row, const std::string& col) {
    auto it = row.find("_" + col);
    return it != row.end() && it->is_number_integer() ? it->get<int>() : 0;
}

struct Point {
    float x = 0, y = 0;
};
// A missing column reads as (0, 0), which CheckStage takes as the end of a target list. A
// coordinate of the wrong type throws a JSON exception, which main's guard turns into a fault.
Point Vec(const json& row, const std::string& col) {
    auto it = row.find("_" + col);
    if (it == row.end() || !it->is_object()) return {};
    return {it->value("x", 0.0f), it->value("y", 0.0f)};
}

std::string RowRef(const Table& t, int id) {
    return t.file + ": row " + std::to_string(id);
}

// The map pieces of a map row, up to the first 0.
std::vector<int> Pieces(const json& row) {
    std::vector<int> out;
    // The columns are Map01 to Map30. A 0 ends the list even when later ones are filled: 4, 7, 0,
    // 9 gives 4 and 7.
    for (int i = 1; i <= 30; ++i) {
        char col[8];
        std::snprintf(col, sizeof col, "Map%02d", i);
        const int n = Int(row, col);
        if (n == 0) break;
        out.push_back(n);
    }
    return out;
}

// ---- tile maps ----

struct TileKind {
    std::string type;
    // No value means the tileset gives no level, which is not the same as level 0: CheckStage
    // refuses a raised tile without one.
    std::optional<int> high;
};

// One layer read into cells: the tile kind at (x, y) with y pointing up, or none.
struct Layer {
    int w = 0, h = 0;
    // Pointers into kinds of the same layer. Moving a Layer keeps them good, because a moved
    // std::map hands over its nodes; a copied Layer would still point into the map of the one it
    // was copied from.
    std::vector<const TileKind*> cells;
    std::map<int, TileKind> kinds;  // by gid
    const TileKind* At(int x, int y) const {
        // Null outside the map, so a piece smaller than the stage's limits can be asked about any
        // cell.
        if (x < 0 || y < 0 || x >= w || y >= h) return nullptr;
        return cells[static_cast<size_t>(y * w + x)];
    }
};

// Whether the tileset's tile rectangles are sprites of the baked atlas its image comes from, so
// that a re-packed atlas cannot leave a map showing the wrong pieces.
void CheckTilesetAtlas(const Options& o, const fs::path& tsjPath, const json& ts) {
    std::set<std::string> checked;
    for (const json& t : ts.value("tiles", json::array())) {
        const std::string image = t.value("image", "");
        if (image.empty()) continue;
        // The tileset names its image relative to its own folder. lexically_normal folds ".." in
        // the text alone.
        const fs::path png = (tsjPath.parent_path() / image).lexically_normal();
        const std::string rel = fs::relative(tsjPath, o.resources).string();
        if (!fs::exists(png)) {
            Fault(rel, "tile " + std::to_string(t.value("id", -1)) + ": no image " + image);
            continue;
        }
        fs::path atlasPath = png;
        // Test.png leads to Test.atlas.json beside it. An image without a readable atlas there has
        // no sprites to compare and is passed over.
        atlasPath.replace_extension(".atlas.json");
        auto atlas = ReadJson(atlasPath);
        if (!atlas) continue;
        bool found = false;
        for (const auto& [name, s] : (*atlas)["sprites"].items()) {
            // All four numbers must agree. A sprite at [64, 0, 100, 150] matches a tile with x 64,
            // y 0, width 100 and height 150; shifted by one pixel it does not.
            const json& r = s.value("rect", json::array());
            if (r.is_array() && r.size() == 4 && r[0] == t.value("x", -1) && r[1] == t.value("y", -1) &&
                r[2] == t.value("width", -1) && r[3] == t.value("height", -1))
                found = true;
        }
        if (!found)
            Fault(rel, "tile " + std::to_string(t.value("id", -1)) + " is no sprite of " +
                           fs::relative(atlasPath, o.resources).string() + " (atlas re-packed?)");
    }
}

std::optional<Layer> ReadLayer(const Options& o, const std::string& rel);

// A map with a cell of the wrong type is a fault of that map file.
std::optional<Layer> LoadLayer(const Options& o, const std::string& rel) {
    // The typed reads in ReadLayer throw on a field of the wrong type. Catching per file lets the
    // rest of the stage still be checked.
    try {
        return ReadLayer(o, rel);
    } catch (const json::exception& e) {
        Fault(rel, std::string("unreadable: ") + e.what());
        return std::nullopt;
    }
}

// Works in a fixed order: shape and size, then the tile kinds of each tileset by global id, then
// the cells, which are looked up among those kinds. A fault in the shape or the layer gives up the
// map; a missing tileset or an unknown tile is recorded and reading goes on.
std::optional<Layer> ReadLayer(const Options& o, const std::string& rel) {
    const fs::path path = fs::path(o.resources) / rel;
    auto j = ReadJson(path);
    if (!j) {
        Fault(rel, fs::exists(path) ? "not JSON" : "missing");
        return std::nullopt;
    }
    Layer L;
    // The code below needs one plain grid. Tiled stores an infinite map in chunks, and other
    // orientations do not lay tiles out in a square grid.
    if (j->value("orientation", "") != "orthogonal" || j->value("infinite", false)) {
        Fault(rel, "not an orthogonal finite map");
        return std::nullopt;
    }
    L.w = j->value("width", 0);
    L.h = j->value("height", 0);
    // Tested before anything is multiplied: at most 1000 x 1000 = 1,000,000 cells, so the products
    // of w and h below fit an int.
    if (L.w < 1 || L.h < 1 || L.w > kMaxSide || L.h > kMaxSide) {
        Fault(rel, "size " + std::to_string(L.w) + " x " + std::to_string(L.h) + " outside 1 to " +
                       std::to_string(kMaxSide));
        return std::nullopt;
    }
    for (const json& ref : j->value("tilesets", json::array())) {
        // Tile ids inside a tileset are local, and firstgid shifts them into the map's common
        // numbering: with firstgid 101, local tile 4 is gid 105.
        const int first = ref.value("firstgid", 1);
        // A tileset may be embedded in the map, and then ref itself holds the tiles. With a
        // "source" the named file takes its place and is also compared with its atlas.
        json ts = ref;
        fs::path tsPath = path;
        if (ref.contains("source")) {
            tsPath = (path.parent_path() / ref["source"].get<std::string>()).lexically_normal();
            auto loaded = ReadJson(tsPath);
            if (!loaded) {
                Fault(rel, "tileset " + ref["source"].get<std::string>() + " missing");
                continue;
            }
            ts = *loaded;
            CheckTilesetAtlas(o, tsPath, ts);
        }
        for (const json& t : ts.value("tiles", json::array())) {
            TileKind k;
            // Tiled has saved a tile's class under either key, depending on its version.
            k.type = t.value("type", t.value("class", ""));
            for (const json& p : t.value("properties", json::array()))
                if (p.value("name", "") == "high" && p["value"].is_number_integer())
                    k.high = p["value"].get<int>();
            L.kinds[first + t.value("id", 0)] = k;
        }
    }
    const json* data = nullptr;
    // A named copy, because data keeps a pointer into it until the cells are read.
    const json layers = j->value("layers", json::array());
    for (const json& layer : layers)
        if (layer.value("type", "") == "tilelayer") {
            // The first tile layer is the one that counts; later ones are not read.
            data = &layer;
            break;
        }
    // Tiled can also save a layer as encoded text. That is a string here, not an array, and is
    // refused.
    if (!data || !(*data)["data"].is_array()) {
        Fault(rel, "no tile layer with a plain list of tiles");
        return std::nullopt;
    }
    const json& cells = (*data)["data"];
    if (static_cast<int>(cells.size()) != L.w * L.h) {
        Fault(rel, "layer holds " + std::to_string(cells.size()) + " tiles for a " + std::to_string(L.w) +
                       " x " + std::to_string(L.h) + " map");
        return std::nullopt;
    }
    // Cells start as null, and stay so for empty and unknown tiles.
    L.cells.assign(cells.size(), nullptr);
    for (int r = 0; r < L.h; ++r)
        for (int c = 0; c < L.w; ++c) {
            // The top four bits of a gid are Tiled's flags for flipped or rotated tiles. The mask
            // leaves the id, so 0x80000005 becomes 5; without it a flipped tile would be found in
            // no tileset.
            const unsigned gid = cells[static_cast<size_t>(r * L.w + c)].get<unsigned>() & 0x0fffffffu;
            if (gid == 0) continue;
            // kinds holds just the tiles listed under "tiles" in a tileset, so a tile without such
            // an entry is reported here too.
            auto it = L.kinds.find(static_cast<int>(gid));
            if (it == L.kinds.end()) {
                // The row is turned over for the message as well, so the fault names the game's
                // cell: row 0 of a map 10 high is y 9.
                Fault(rel, "cell (" + std::to_string(c) + ", " + std::to_string(L.h - 1 - r) +
                               ") uses tile " + std::to_string(gid) + " of no tileset");
                continue;
            }
            // Tiled counts rows from the top; the game's y points up.
            L.cells[static_cast<size_t>((L.h - 1 - r) * L.w + c)] = &it->second;
        }
    return L;
}

// ---- one stage's ground ----

struct Ground {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cells inside the limits
    // level, floor and blocked run in parallel, one entry for each cell, and are indexed through
    // I.
    std::vector<int> level;
    std::vector<bool> floor, blocked;
    bool Inside(int x, int y) const { return x >= x0 && y >= y0 && x <= x1 && y <= y1; }
    // Counts row by row from (x0, y0) and does not test its arguments, so ask Inside first. With
    // x0 = 2 and x1 = 11 a row has 10 cells, and (4, y0 + 1) is index 12.
    size_t I(int x, int y) const { return static_cast<size_t>((y - y0) * (x1 - x0 + 1) + (x - x0)); }
};

// Cells reachable from the start by single steps that neither climb nor drop two levels.
std::vector<bool> Reachable(const Ground& g, int sx, int sy) {
    std::vector<bool> seen(g.level.size(), false);
    // A start outside the limits reaches nothing. A start inside is marked as reached whatever
    // stands on it; CheckStage tests that separately.
    if (!g.Inside(sx, sy)) return seen;
    std::vector<std::pair<int, int>> queue{{sx, sy}};
    seen[g.I(sx, sy)] = true;
    // A breadth-first walk: the queue only grows and q moves along it. x and y are copies, so
    // push_back may move the storage. Marking a cell when it is queued keeps it from being queued
    // twice.
    for (size_t q = 0; q < queue.size(); ++q) {
        auto [x, y] = queue[q];
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            const int nx = x + dx[k], ny = y + dy[k];
            if (!g.Inside(nx, ny) || seen[g.I(nx, ny)] || g.blocked[g.I(nx, ny)]) continue;
            // From level 1 a step may go to level 0, 1 or 2, but not to 3.
            if (std::abs(g.level[g.I(nx, ny)] - g.level[g.I(x, y)]) > 1) continue;
            seen[g.I(nx, ny)] = true;
            queue.push_back({nx, ny});
        }
    }
    return seen;
}

// Tiles of the limit boxes an object piece places, read from its prefab by name and position.
void LimitBoxTiles(const json& node, float ox, float oy, std::vector<std::pair<int, int>>& out) {
    // Positions add up down the tree: a child at 0.5 under a parent at 3 stands at 3.5, in tile 3.
    // The floor below matters for negative positions: -0.5 is tile -1, outside the limits, where a
    // cast would give tile 0.
    float x = ox, y = oy;
    if (node.contains("transform") && node["transform"].contains("position")) {
        const json& p = node["transform"]["position"];
        x += p[0].get<float>();
        y += p[1].get<float>();
    }
    for (const json& c : node.value("components", json::array()))
        if (c.value("type", "") == "LimitBox" && node.value("active", true))
            out.push_back({static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))});
    for (const json& child : node.value("children", json::array())) LimitBoxTiles(child, x, y, out);
}

struct StageRow {
    int id = 0, type = 0, time = 0;
    std::string where;
};

// Checks one stage from its columns down to the ground: the rows it names, the map files, then a
// grid of the cells inside the limits on which the start and the targets are tested. Faults add up
// while the next step can still run; it returns early when there are no map rows, no floor, no
// usable limits or no start inside them.
void CheckStage(const Options& o, const json& s, const Table& stage, const Table& floorT, const Table& highT,
                const Table& objT, const Table& targetT) {
    const int id = s.value("_ID", -1);
    const std::string where = RowRef(stage, id);
    const int type = Int(s, "TagetType");
    if (type < 1 || type > 6) Fault(where, "target kind " + std::to_string(type) + " is none of 1 to 6");
    if (Int(s, "StageTime") <= 0) Fault(where, "no stage time");
    const std::string dir = s.value("_Direction", "");
    if (dir != "U" && dir != "D" && dir != "L" && dir != "R") Fault(where, "direction \"" + dir + "\"");

    const json* floorRow = floorT.Find(Int(s, "FloorMapID"));
    const json* highRow = highT.Find(Int(s, "HighMapID"));
    const json* objRow = objT.Find(Int(s, "ObjcetSector"));
    if (!floorRow)
        Fault(where,
              "FloorMapID " + std::to_string(Int(s, "FloorMapID")) + " names no row of " + floorT.file);
    if (!highRow)
        Fault(where, "HighMapID " + std::to_string(Int(s, "HighMapID")) + " names no row of " + highT.file);
    if (!objRow)
        Fault(where,
              "ObjcetSector " + std::to_string(Int(s, "ObjcetSector")) + " names no row of " + objT.file);
    // A missing object row does not stop the check: the ground can be built without it, with no
    // cell blocked.
    if (!floorRow || !highRow) return;

    std::vector<Layer> floors, highs;
    for (int n : Pieces(*floorRow))
        if (auto L = LoadLayer(o, "Map/FloorMap/Floor" + std::to_string(n) + ".tmj")) {
            // One wrong tile is enough for a line about the file, hence the break. The layer is
            // still used for the ground.
            for (const TileKind* k : L->cells)
                if (k && k->type != "FloorTile") {
                    Fault("Map/FloorMap/Floor" + std::to_string(n) + ".tmj",
                          "a floor map holds a " + k->type);
                    break;
                }
            floors.push_back(std::move(*L));
        }
    for (int n : Pieces(*highRow))
        if (auto L = LoadLayer(o, "Map/HighMap/High" + std::to_string(n) + ".tmj")) {
            // A raised tile without a level is a fault because the grid below takes its heights
            // from these tiles.
            for (const TileKind* k : L->cells)
                if (k && (k->type != "HighTile" || !k->high)) {
                    Fault("Map/HighMap/High" + std::to_string(n) + ".tmj",
                          "a raised map holds a tile without a level");
                    break;
                }
            highs.push_back(std::move(*L));
        }
    if (floors.empty()) {
        Fault(where, "no floor map");
        return;
    }

    Ground g;
    // Cell x counts when its centre, x + 0.5, lies within the limits. Limits 0 to 10 give
    // ceil(-0.5) = 0 and floor(9.5) = 9, ten cells; limits 0.5 to 9.5 give the same ten.
    const Point ld = Vec(s, "LimitLeftDown"), ru = Vec(s, "LimitRightUp");
    // A train position is a tile centre; the limits are inclusive.
    g.x0 = static_cast<int>(std::ceil(ld.x - 0.5f));
    g.y0 = static_cast<int>(std::ceil(ld.y - 0.5f));
    g.x1 = static_cast<int>(std::floor(ru.x - 0.5f));
    g.y1 = static_cast<int>(std::floor(ru.y - 0.5f));
    // Must come before the grid is sized: reversed limits would make the cell count meaningless,
    // and huge ones would ask for too much memory.
    if (g.x0 < 0 || g.y0 < 0 || g.x1 < g.x0 || g.y1 < g.y0 || g.x1 >= kMaxSide || g.y1 >= kMaxSide) {
        Fault(where, "limits hold no tile, reach below 0 or past " + std::to_string(kMaxSide));
        return;
    }
    const size_t n = static_cast<size_t>((g.x1 - g.x0 + 1) * (g.y1 - g.y0 + 1));
    g.level.assign(n, 0);
    g.floor.assign(n, false);
    g.blocked.assign(n, false);
    int bare = 0;
    std::string firstBare;
    for (int y = g.y0; y <= g.y1; ++y)
        for (int x = g.x0; x <= g.x1; ++x) {
            bool hasFloor = false;
            // Floor pieces share one set of coordinates, and a tile in any of them gives the cell
            // its floor.
            for (const Layer& L : floors) hasFloor = hasFloor || L.At(x, y);
            int level = 0;
            bool raised = false;
            // Where raised pieces overlap, the first in the row's order gives the level. A cell
            // with no raised tile is level 0.
            for (const Layer& L : highs)
                if (const TileKind* k = L.At(x, y); k && k->high) {
                    level = *k->high;
                    raised = true;
                    break;
                }
            g.level[g.I(x, y)] = level;
            g.floor[g.I(x, y)] = hasFloor;
            // A gap shows as a sunken tile; a cell with neither would be walked on as plain floor.
            if (!hasFloor && !(raised && level < 0)) {
                // Counted instead of reported cell by cell, so a missing piece gives one line with
                // the number and a place to look.
                if (bare++ == 0) firstBare = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    if (bare)
        Fault(where, std::to_string(bare) + " cells inside the limits have no floor, first " + firstBare);

    if (objRow)
        for (int piece : Pieces(*objRow)) {
            const std::string rel = "Map/ObjectsSector/Object" + std::to_string(piece) + ".prefab.json";
            auto prefab = ReadJson(fs::path(o.resources) / rel);
            if (!prefab) {
                Fault(where, rel + " missing or not JSON");
                continue;
            }
            std::vector<std::pair<int, int>> boxes;
            LimitBoxTiles(*prefab, 0, 0, boxes);
            for (auto [x, y] : boxes)
                if (g.Inside(x, y)) g.blocked[g.I(x, y)] = true;
        }

    // The casts drop the fraction: a start at (3.5, 2.5) is tile (3, 2).
    const Point start = Vec(s, "StartPoint");
    const int sx = static_cast<int>(start.x), sy = static_cast<int>(start.y);
    if (!g.Inside(sx, sy)) {
        Fault(where, "start tile outside the limits");
        return;
    }
    // Recorded without returning, so the targets are still tested from this tile.
    if (!g.floor[g.I(sx, sy)] || g.level[g.I(sx, sy)] < 0 || g.blocked[g.I(sx, sy)])
        Fault(where, "start tile is no floor");
    // A direction refused above leaves both steps at 0, and the test below then looks at the start
    // tile itself.
    const int dx = dir == "R" ? 1 : dir == "L" ? -1 : 0, dy = dir == "U" ? 1 : dir == "D" ? -1 : 0;
    const int fx = sx + dx, fy = sy + dy;
    // The same tests Reachable makes for a step, applied to the one tile ahead of the start.
    if (!g.Inside(fx, fy) || std::abs(g.level[g.I(fx, fy)] - g.level[g.I(sx, sy)]) > 1 ||
        g.blocked[g.I(fx, fy)])
        Fault(where, "the first step from the start (" + dir + ") ends the run");

    const std::vector<bool> reach = Reachable(g, sx, sy);
    // The limits are tested first because reach, like the ground, may only be indexed inside them.
    auto checkReach = [&](Point p, const std::string& what) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (!g.Inside(x, y))
            Fault(where, what + " (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the limits");
        else if (!reach[g.I(x, y)])
            Fault(where, what + " (" + std::to_string(x) + ", " + std::to_string(y) + ") cannot be reached");
    };
    // Random stages are judged on the whole ground and return before the target table is read.
    // Blocked cells are left out of the count.
    if (type == 6) {
        int unreached = 0;
        for (int y = g.y0; y <= g.y1; ++y)
            for (int x = g.x0; x <= g.x1; ++x)
                if (!reach[g.I(x, y)] && !g.blocked[g.I(x, y)]) ++unreached;
        // Boxes appear on any cell inside the limits.
        if (unreached) Fault(where, std::to_string(unreached) + " cells inside the limits cannot be reached");
        checkReach(Vec(s, "TargetReturn"), "random centre");
        return;
    }
    const json* t = targetT.Find(Int(s, "TargetDataID"));
    if (!t) {
        Fault(where,
              "TargetDataID " + std::to_string(Int(s, "TargetDataID")) + " names no row of " + targetT.file);
        return;
    }
    int count = 0, food = 0;
    for (int i = 1; i <= 30; ++i) {
        char col[16];
        std::snprintf(col, sizeof col, "Obj%02d", i);
        const Point p = Vec(*t, col);
        // The list ends at the first (0, 0), which a missing column also gives. A target at (0.5,
        // 0.5) does count, as tile (0, 0).
        if (p.x == 0 && p.y == 0) break;
        ++count;
        checkReach(p, std::string("target ") + std::to_string(i));
        // ObjValueA is read by stage kind: the amount of food for kind 2, the hold time of an area
        // for kinds 1 and 5. The sum is used for kind 2 alone.
        std::snprintf(col, sizeof col, "ObjValueA%02d", i);
        food += Int(*t, col);
        if ((type == 1 || type == 5) && Int(*t, col) <= 0)
            Fault(where, "area " + std::to_string(i) + " has no hold time");
    }
    if (count == 0) Fault(where, "no targets");
    if (type == 2) {
        checkReach(Vec(s, "TargetReturn"), "bucket");
        const int goal = Int(s, "TargetReturnValue");
        if (goal <= 0) Fault(where, "food stage without a goal (TargetReturnValue)");
        // The food laid out must cover the goal: targets worth 3, 3 and 2 make 8, enough for a
        // goal of 8 but not of 9.
        if (food < goal)
            Fault(where,
                  "food stage holds " + std::to_string(food) + " food for a goal of " + std::to_string(goal));
    }
}

// ---- runs of the bot ----

struct Run {
    // main sets the stage, seed, frame count and folder; Start fills in pid, and RunAll the rest.
    int stage = 0, seed = 0, frames = 0;
    fs::path dir;
    pid_t pid = -1;
    json report;
    bool done = false;
};

// Launches one run and returns without waiting for it; RunAll collects its end by the stored pid.
// False means posix_spawn reported an error.
bool Start(const Options& o, Run& r) {
    // Emptying the folder keeps a report left by an earlier run from being read as this one's.
    fs::remove_all(r.dir);
    fs::create_directories(r.dir);
    std::vector<std::string> args = {o.purrade,
                                     "--headless",
                                     "--scene",
                                     "InGame",
                                     "--stage",
                                     std::to_string(r.stage),
                                     "--autoplay",
                                     "--seed",
                                     std::to_string(r.seed),
                                     "--frames",
                                     std::to_string(r.frames),
                                     "--data-dir",
                                     (r.dir / "data").string(),
                                     "--report",
                                     (r.dir / "report.json").string()};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (r.dir / "log.txt").string();
    // The order counts: standard output is opened onto the log first, then standard error is made
    // a copy of it. The other way round, errors would go to this program's own output.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // posix_spawn wants writable pointers ended by a null. They point into args, which must not
    // change until the call is done.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&r.pid, o.purrade.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0;
}

// Keeps up to jobs runners going and starts another as one ends. live maps each pid to its entry
// in runs, so the vector must not grow or shrink in here.
void RunAll(const Options& o, std::vector<Run>& runs) {
    size_t next = 0, running = 0;
    std::map<pid_t, Run*> live;
    while (next < runs.size() || running > 0) {
        while (running < static_cast<size_t>(o.jobs) && next < runs.size()) {
            Run& r = runs[next++];
            if (Start(o, r)) {
                live[r.pid] = &r;
                ++running;
            } else {
                // A run that cannot be started takes no slot and is not waited for.
                r.done = true;
            }
        }
        int status = 0;
        // Waits for whichever child ends next. Zero or less means there is nothing to wait for or
        // the wait failed, and leaving the loop then avoids spinning; a pid that is not in live
        // does not change the count.
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid <= 0) break;
        auto it = live.find(pid);
        if (it == live.end()) continue;
        Run& r = *it->second;
        live.erase(it);
        --running;
        r.done = true;
        // The report is read only after exit code 0. Another code or a signal gives the state
        // "crashed", which main counts neither as cleared nor as alive.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            if (auto j = ReadJson(r.dir / "report.json")) r.report = *j;
        } else {
            r.report = {{"state", "crashed"}};
        }
    }
}

// ---- the condition and reward chains ----

void CheckChains(const Table& cond, const Table& reward, const Table& stage, const Table& cut,
                 const Table& map, const Table& furniture, const Table& product) {
    // Every reward a row names exists, and its chain ends.
    // A stage clear grants a whole chain; a notice or a purchase grants its one row.
    auto walk = [&](int id, const std::string& from, std::set<int>& granted, bool chain) {
        // Belongs to one walk. The same reward may be reached from several rows, but meeting it
        // again within one chain would never end.
        std::set<int> seen;
        while (id > 0) {
            const json* r = reward.Find(id);
            if (!r) {
                Fault(from, "reward " + std::to_string(id) + " names no row of " + reward.file);
                return;
            }
            if (!seen.insert(id).second) {
                Fault(from, "reward chain loops at " + std::to_string(id));
                return;
            }
            granted.insert(id);
            if (!chain) return;
            // Value2 names the next reward and 0 ends the chain. If 10 leads to 11, 11 to 12 and
            // 12 back to 11, the fault is a loop at 11.
            id = Int(*r, "Value2");
        }
    };
    std::set<int> won;  // reward rows a player can be given
    for (const json& c : cond.rows) {
        const int rid = Int(c, "RewardID");
        if (rid > 0) walk(rid, RowRef(cond, c.value("_ID", -1)), won, Int(c, "ConditionType") == 1);
    }
    for (const json& p : product.rows) {
        const int rid = Int(p, "RewardID");
        if (rid > 0) walk(rid, RowRef(product, p.value("_ID", -1)), won, false);
    }
    // The stage's own RewardID must exist but adds nothing to won; what a clear gives was
    // collected from the conditions above.
    for (const json& s : stage.rows) {
        const int rid = Int(s, "RewardID");
        if (rid > 0 && !reward.Find(rid))
            Fault(RowRef(stage, s.value("_ID", -1)), "reward " + std::to_string(rid) + " names no row");
        const int id = s.value("_ID", -1);
        // A story clear pays through its ClearStage condition.
        if (id >= 1 && id < 50000) {
            bool has = false;
            for (const json& c : cond.rows)
                has = has || (Int(c, "ConditionType") == 1 && Int(c, "Value") == id);
            if (!has) Fault(RowRef(stage, id), "no ClearStage condition pays for this stage");
        }
    }
    // Story stages a player can clear: 1 to 20, in order, so every row of the table must be there.
    for (int s = 1; s <= 20; ++s)
        if (!stage.Find(s)) Fault(stage.file, "story stage " + std::to_string(s) + " is missing");

    // The comic list opens comics 1 and 2 from the start (WinCut::kOpenFromStart).
    std::set<int> levels, comics{1, 2}, sectors{1}, shown;
    // Find cannot return null here, as walk adds an id only after finding its row. RewardType
    // tells what Value1 names: 10 a UI level, 7 a comic, 6 a map sector, 4 a furniture.
    for (int id : won) {
        const json* r = reward.Find(id);
        const int kind = Int(*r, "RewardType"), v = Int(*r, "Value1");
        if (kind == 10) levels.insert(v);
        if (kind == 7) comics.insert(v);
        if (kind == 6) sectors.insert(v);
        if (kind == 4) shown.insert(v);
    }
    // A set is sorted, so its last element is the highest level.
    const int top = levels.empty() ? 0 : *levels.rbegin();
    if (top < 7)
        Fault(reward.file, "the UI level reaches only " + std::to_string(top) + ", the menu opens up to 7");
    // Finds gaps below the top: rewards for levels 1, 2 and 4 give a fault for level 3.
    for (int l = 1; l <= top; ++l)
        if (!levels.count(l))
            Fault(reward.file, "UI level " + std::to_string(l) + " is given by no reachable reward");
    if (levels.count(3)) shown.insert(1);  // the furniture level offers furniture 1
    for (const json& c : cut.rows)
        if (!comics.count(c.value("_ID", -1)))
            Fault(RowRef(cut, c.value("_ID", -1)), "comic is given by no reachable reward");
    for (const json& m : map.rows)
        if (!sectors.count(m.value("_ID", -1)))
            Fault(RowRef(map, m.value("_ID", -1)), "map is opened by no reachable reward");
    for (const json& f : furniture.rows) {
        const int id = f.value("_ID", -1);
        const int open = Int(f, "OpenConditionID");
        // Either way in is enough: a reward that shows the furniture, or an open condition whose
        // row exists.
        if (shown.count(id)) continue;
        if (open > 0 && cond.Find(open)) continue;
        Fault(RowRef(furniture, id), "furniture is offered by no reachable reward or condition");
    }
}

// Achievement cats open on their counters: each needs a counter kind the game keeps, its cat's
// reward row, and for the random-mode kinds a grand slam a train can reach on every random map.
void CheckArchiveCats(const Table& cat, const Table& reward, const Table& level, const Table& stage) {
    // The last row of the level table sets how many boxes make a grand slam. An empty table gives
    // 0, which is a fault below for cats of kinds 1 and 2.
    const int count = level.rows.empty() ? 0 : Int(level.rows.back(), "TargetCount");
    for (const json& s : stage.rows) {
        if (s.value("_ID", -1) < 60000) continue;
        const Point ld = Vec(s, "LimitLeftDown"), ru = Vec(s, "LimitRightUp");
        // Limits 10 by 10 give 100 cells. A count of 50 needs 100 and passes; 51 needs 102 and is
        // a fault.
        const int cells = static_cast<int>((ru.x - ld.x) * (ru.y - ld.y));
        // A train of one cat per box must still find room to turn.
        if (count * 2 > cells)
            Fault(RowRef(stage, s.value("_ID", -1)), "a grand slam of " + std::to_string(count) +
                                                         " boxes needs " + std::to_string(count * 2) +
                                                         " cells, the map has " + std::to_string(cells));
    }
    for (const json& c : cat.rows) {
        const int id = c.value("_ID", -1);
        // Ids 90001 to 90099 are the achievement cats, and other rows are not looked at.
        if (id <= 90000 || id >= 90100) continue;
        const int kind = Int(c, "LikeFntType"), value = Int(c, "LikeFntValue");
        if (kind == 0) continue;
        // The number within the range leads to the cat's reward row: cat 90007 needs reward 807.
        const int n = id - 90000;
        if (kind < 1 || kind > 8)
            Fault(RowRef(cat, id), "achievement kind " + std::to_string(kind) + " is none of 1 to 8");
        else if (value <= 0)
            Fault(RowRef(cat, id), "achievement asks for no count");
        if (!reward.Find(800 + n))
            Fault(RowRef(cat, id), "cat reward " + std::to_string(800 + n) + " missing");
        // A grand slam counts as a best score of 99.
        if (kind == 1 && value > 99) Fault(RowRef(cat, id), "a best score above 99 cannot be reached");
        // The fault lies in the level table, so it names that file, and it comes once for each cat
        // that depends on the count.
        if ((kind == 1 || kind == 2) && (count <= 0 || count > 99))
            Fault(level.file, "the random mode's count " + std::to_string(count) +
                                  " leaves no grand slam for cat " + std::to_string(n));
    }
}

// Takes a copy, so sorting leaves the caller's list alone. With an even count it returns the upper
// of the two middle values: 2, 5, 7, 9 gives 7. An empty list gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int Usage() {
    std::fprintf(stderr,
                 "usage: stagecheck [--purrade PATH] [--resources DIR] [--work DIR] [--seeds N] [--jobs N] "
                 "[--static]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the word after the option and moves i past it, so the loop goes on with the next
        // option.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        // The one option without a value, so it is handled before value() would swallow the next
        // word.
        if (a == "--static") {
            o.staticOnly = true;
            continue;
        }
        if (!(v = value())) return Usage();
        // atoi gives 0 for text that is no number, and max lifts that to 1. RunAll would start
        // nothing with 0 jobs.
        if (a == "--purrade")
            o.purrade = *v;
        else if (a == "--resources")
            o.resources = *v;
        else if (a == "--work")
            o.work = *v;
        else if (a == "--seeds")
            o.seeds = std::max(1, std::atoi(v->c_str()));
        else if (a == "--jobs")
            o.jobs = std::max(1, std::atoi(v->c_str()));
        else
            return Usage();
    }
    // The build tree's own runner and the source tree's content, so a bare `build/stagecheck` works.
    std::error_code ec;
    // On Linux this link leads to the running program. ec is read again below to choose the work
    // folder, so it must not be reused in between.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (o.purrade.empty() && !ec) o.purrade = (self.parent_path() / "purrade").string();
#ifdef PURRADE_RESOURCES_DIR
    if (o.resources.empty()) o.resources = PURRADE_RESOURCES_DIR;
#endif
    if (o.work.empty()) o.work = ec ? "stagecheck-work" : (self.parent_path() / "stagecheck-work").string();
    // The runner may stay unknown with --static, which does not start it.
    if (o.resources.empty() || (o.purrade.empty() && !o.staticOnly)) return Usage();

    const Table stage = LoadTable(o, "DataStage"), floorT = LoadTable(o, "DataFloorMap"),
                highT = LoadTable(o, "DataHighMap"), objT = LoadTable(o, "DataObjectMap"),
                targetT = LoadTable(o, "DataTarget"), cond = LoadTable(o, "DataCondition"),
                reward = LoadTable(o, "DataReward"), cut = LoadTable(o, "DataCut"),
                map = LoadTable(o, "DataMap"), furniture = LoadTable(o, "DataFurniture"),
                product = LoadTable(o, "DataShopProduct");
    // A cell of the wrong type in an author's file is one fault line, not a crash.
    auto guarded = [](const std::string& where, auto&& check) {
        // A JSON exception ends this one check as a fault, and the checks after it still run.
        try {
            check();
        } catch (const json::exception& e) {
            Fault(where, std::string("unreadable: ") + e.what());
        }
    };
    for (const json& s : stage.rows)
        guarded(RowRef(stage, s.value("_ID", -1)),
                [&] { CheckStage(o, s, stage, floorT, highT, objT, targetT); });
    guarded(reward.file, [&] { CheckChains(cond, reward, stage, cut, map, furniture, product); });
    guarded(reward.file,
            [&] { CheckArchiveCats(LoadTable(o, "DataCat"), reward, LoadTable(o, "DataGameLevel"), stage); });

    // The bot plays only when the tables and maps gave no fault.
    if (!o.staticOnly && faults.empty()) {
        std::vector<Run> runs;
        for (const json& s : stage.rows) {
            const int id = s.value("_ID", -1);
            const bool random = id >= 60000;
            // Set-up and the ready press take a few seconds of frames before the clock runs.
            const int seconds = random ? 60 : Int(s, "StageTime") + 5;
            for (int k = 0; k < o.seeds; ++k) {
                Run r;
                r.stage = id;
                r.seed = 1 + k;
                // Sixty frames for each second: a stage of 60 s gets (65 + 5) * 60 = 4200 frames,
                // a random one (60 + 5) * 60 = 3900.
                r.frames = (seconds + 5) * 60;
                // Each run has its own folder, such as 12-3 for stage 12 with seed 3, because
                // several run at once and Start empties the folder.
                r.dir = fs::path(o.work) / (std::to_string(id) + "-" + std::to_string(r.seed));
                runs.push_back(r);
            }
        }
        RunAll(o, runs);
        // The margin is the time left at the clear (for hold areas, the tightest area's own timer):
        // the median over the clearing seeds and the least of them.
        std::printf("%-7s %-5s %-5s %8s %9s %9s  %s\n", "stage", "kind", "time", "cleared", "margin", "least",
                    "ends");
        for (const json& s : stage.rows) {
            const int id = s.value("_ID", -1);
            const bool random = id >= 60000;
            int cleared = 0, alive = 0;
            std::vector<double> margins;
            std::map<std::string, int> ends;
            for (const Run& r : runs) {
                if (r.stage != id) continue;
                const std::string state = r.report.value("state", "none");
                const std::string cause = r.report.value("gameOverCause", "");
                // Runs are counted under the cause of their game over when the report gives one,
                // otherwise under their state.
                ends[cause.empty() ? state : cause] += 1;
                if (state == "GameClear") {
                    ++cleared;
                    // Hold areas run on their own timers alone; a boss area also on the stage's.
                    double left = r.report.value("timeLeft", 0.0);
                    if (Int(s, "TagetType") == 1) left = r.report.value("areaTimeLeft", 0.0);
                    // Without an area timer in the report the fallback is left itself, so the
                    // stage's time stands.
                    if (Int(s, "TagetType") == 5) left = std::min(left, r.report.value("areaTimeLeft", left));
                    margins.push_back(left);
                }
                // A run still in play when its frames run out reports "Game", which is what
                // surviving a random stage means.
                if (state == "Game" || state == "GameClear") ++alive;
            }
            std::string endText;
            for (const auto& [k, v] : ends) endText += k + " " + std::to_string(v) + "  ";
            const int type = Int(s, "TagetType");
            char margin[32] = "-", least[32] = "-";
            if (!margins.empty()) {
                std::snprintf(margin, sizeof margin, "%.1f s", Median(margins));
                std::snprintf(least, sizeof least, "%.1f s",
                              *std::min_element(margins.begin(), margins.end()));
            }
            std::printf("%-7d %-5d %-5d %5d/%-2d %9s %9s  %s\n", id, type, Int(s, "StageTime"),
                        random ? alive : cleared, o.seeds, margin, least, endText.c_str());
            // Three fifths of the seeds, rounded up: 5 seeds need (15 + 4) / 5 = 3 clears, 4 need
            // 3 and 1 needs 1. A random stage must survive on all of them.
            const int need = (o.seeds * 3 + 4) / 5;
            if (random && alive < o.seeds)
                Fault(RowRef(stage, id), "the bot survived 60 s on " + std::to_string(alive) + " of " +
                                             std::to_string(o.seeds) + " seeds (" + endText + ")");
            if (!random && cleared < need)
                Fault(RowRef(stage, id), "the bot cleared " + std::to_string(cleared) + " of " +
                                             std::to_string(o.seeds) + " seeds in time (" + endText + ")");
        }
    }
    // Faults are printed together at the end, in the order they were found, after the table of
    // runs if there was one.
    for (const std::string& f : faults) std::printf("%s\n", f.c_str());
    if (!faults.empty()) {
        std::printf("stagecheck: %zu faults\n", faults.size());
        return 1;
    }
    std::printf("stagecheck: %zu stages pass\n", stage.rows.size());
    return 0;
}
