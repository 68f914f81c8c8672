/*
 * Turns a stage's tables and tile layers into a grid of cell kinds and draws that grid as copies
 * of template children. Read does the data half: it clips the floor to the stage limits, lays
 * raised tiles over it and puts targets and the start on top. Show clears the old picture, calls
 * Read and places one copy for each cell whose template is found. A grid of width 0 means there is
 * nothing to draw. drawn_ holds just the copies, so Clear leaves the templates alone.
 */
#include "game/lobby_ui/MiniMapPreview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/TilemapAsset.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StageInfo.h"
#include "game/GameData/StaticData.h"
#include "game/stage/HighTile.h"

REGISTER_COMPONENT(MiniMapPreview, "MiniMapPreview")

void MiniMapPreview::Describe(engine::TypeBuilder<MiniMapPreview>&) {}

int MiniMapPreview::Grid::Count(Cell kind) const {
    return static_cast<int>(std::count(cells.begin(), cells.end(), kind));
}

namespace {

using Cell = MiniMapPreview::Cell;

// Loads the tile layers named by a row's piece columns. Column 0 is skipped and the first 0 ends
// the list: pieces 5, 7, 0, 9 load two layers. A missing row gives an empty list, and a piece that
// fails to load is left out while later ones still count.
template <class Row>
std::vector<const engine::TilemapAsset*> Layers(const Row* row, const std::string& path) {
    std::vector<const engine::TilemapAsset*> out;
    if (!row) return out;
    const auto& columns = DataRowFields<Row>::Get().fields();
    for (size_t c = 1; c < columns.size(); ++c) {
        const int piece = row->*(columns[c].intField);
        if (piece == 0) break;
        if (auto* layer = engine::Resources::Load<engine::TilemapAsset>(path + std::to_string(piece)))
            out.push_back(layer);
    }
    return out;
}

Cell HighCell(int high) {
    if (high < 0) return Cell::Gap;
    if (high == 1) return Cell::High1;
    if (high == 2) return Cell::High2;
    return Cell::High3;
}

const char* TemplateName(Cell kind) {
    switch (kind) {
        case Cell::Floor:
            return "Floor";
        case Cell::High1:
            return "High1";
        case Cell::High2:
            return "High2";
        case Cell::High3:
            return "High3";
        case Cell::Gap:
            return "Gap";
        case Cell::Start:
            return "Start";
        case Cell::Target:
            return "Target";
        case Cell::None:
            break;
    }
    return nullptr;
}

}  // namespace

MiniMapPreview::Grid MiniMapPreview::Read(const GameData& data, int stageID) {
    Grid grid;
    const DataStageRow* stage = data.dataStage.FindID(stageID);
    if (!stage) {
        engine::Log::Error("Can't Find stage " + std::to_string(stageID));
        return grid;
    }
    const auto floors = Layers(data.dataFloorMap.FindID(stage->FloorMapID()), StaticData::Path_FloorMap);
    if (floors.empty()) {
        engine::Log::Error("Can't Find the floor of stage " + std::to_string(stageID));
        return grid;
    }
    const auto highs = Layers(data.dataHighMap.FindID(stage->HighMapID()), StaticData::Path_HighMap);

    // The stage never lets the train past its limits, so the picture ends there too.
    const engine::Vector2 low = stage->LimitLeftDown();
    const engine::Vector2 high = stage->LimitRightUp();
    // Lower limits round down and upper ones up, so a partly covered cell is kept. Limits of -2.5
    // and 12.2 on a floor 20 wide give x0 = 0 and x1 = 13, a grid 13 cells wide.
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    int x1 = 0, y1 = 0;
    for (const auto* layer : floors) {
        x1 = std::max(x1, layer->width());
        y1 = std::max(y1, layer->height());
    }
    x1 = std::min(x1, static_cast<int>(std::ceil(high.x)));
    y1 = std::min(y1, static_cast<int>(std::ceil(high.y)));
    if (x1 <= x0 || y1 <= y0) return grid;
    grid.width = x1 - x0;
    grid.height = y1 - y0;
    grid.cells.assign(static_cast<size_t>(grid.width * grid.height), Cell::None);

    // Takes map coordinates and stores them relative to the grid's corner: with x0 = 2, y0 = 1 and
    // width 4, cell (3, 2) goes to index 5. Points outside the clipped area are dropped, so a
    // target beyond it is not drawn.
    auto set = [&](int x, int y, Cell kind) {
        if (x < x0 || y < y0 || x >= x1 || y >= y1) return;
        grid.cells[static_cast<size_t>((y - y0) * grid.width + (x - x0))] = kind;
    };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const bool floor = std::any_of(floors.begin(), floors.end(),
                                           [&](const auto* l) { return l->GetTile(x, y) != nullptr; });
            Cell kind = floor ? Cell::Floor : Cell::None;
            // The first layer with a HighTile here decides, and it replaces the kind even where
            // there is no floor. An empty place or another type of tile fails the cast, and the
            // next layer is tried.
            for (const auto* layer : highs)
                if (const auto* tile = dynamic_cast<const HighTile*>(layer->GetTile(x, y))) {
                    kind = HighCell(tile->high);
                    break;
                }
            set(x, y, kind);
        }

    // Targets and the start go on top, as points within their cells.
    auto cellOf = [](float v) { return static_cast<int>(std::floor(v)); };
    if (const DataTargetRow* targets = data.dataTarget.FindID(stage->TargetDataID())) {
        const auto& fields = DataRowFields<DataTargetRow>::Get().fields();
        const int n = StageInfo::CountTargets(targets);
        for (int i = 0; i < n; ++i) {
            // Each target spans three fields from field 1 on, with its point first: target 2,
            // counted from 0, is read from field 7.
            const engine::Vector2 p = targets->*(fields[1 + 3 * static_cast<size_t>(i)].pointField);
            set(cellOf(p.x), cellOf(p.y), Cell::Target);
        }
    }
    // Set last, so the start wins a cell it shares with a target.
    const engine::Vector2 start = stage->StartPoint();
    set(cellOf(start.x), cellOf(start.y), Cell::Start);
    return grid;
}

void MiniMapPreview::Clear() {
    for (const auto& obj : drawn_)
        if (obj) engine::World::Destroy(obj.get());
    drawn_.clear();
    shown_ = Grid();
}

void MiniMapPreview::Show(int stageID) {
    Clear();
    const GameData* data = GameData::Instance();
    if (!data) return;
    shown_ = Read(*data, stageID);
    // Read sets width and height together and only when both are positive, so past this check the
    // divisions below cannot be by zero.
    if (shown_.width == 0) return;

    engine::GameObject* self = gameObject();
    auto* rect = self->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The picture has a fixed size: the window may not have been laid out yet.
    const engine::Vector2 area = rect->sizeDelta();
    // Square cells, as large as the rectangle allows, centred.
    const float size =
        std::min(area.x / static_cast<float>(shown_.width), area.y / static_cast<float>(shown_.height));
    // Lower left corner of the picture, measured from the centre. An area of 200 by 100 with a 20
    // by 5 grid gives size 10 and origin (-100, -25), so cell (0, 0) is centred at (-95, -20).
    const engine::Vector2 origin{-size * static_cast<float>(shown_.width) / 2.f,
                                 -size * static_cast<float>(shown_.height) / 2.f};
    for (int y = 0; y < shown_.height; ++y)
        for (int x = 0; x < shown_.width; ++x) {
            const Cell kind = shown_.At(x, y);
            const char* name = TemplateName(kind);
            engine::GameObject* templ = name ? self->Find(name) : nullptr;
            if (!templ) continue;
            engine::GameObject* cell = engine::Instantiate(templ, self);
            if (!cell) continue;
            // The copies are children of the same object as the templates, so a different name
            // keeps the search for "Floor" from hitting a copy.
            cell->SetName(std::string("Cell_") + name);
            if (auto* r = cell->GetComponent<engine::RectTransform>()) {
                // A template's own size is the least it is drawn at, so the start and the
                // targets stay readable on a large field.
                const engine::Vector2 least = r->sizeDelta();
                // Anchors and pivot sit at the centre because origin is measured from there; with
                // both anchors at one point the size delta is the plain size.
                r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                r->SetPivot({0.5f, 0.5f});
                r->SetSizeDelta({std::max(size, least.x), std::max(size, least.y)});
                r->SetAnchoredPosition({origin.x + size * (static_cast<float>(x) + 0.5f),
                                        origin.y + size * (static_cast<float>(y) + 0.5f)});
            }
            cell->SetActive(true);
            drawn_.emplace_back(cell);
        }
}
