#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class GameObject;
}
class GameData;

// A small picture of a story stage's field in the stage window, drawn from the stage's own map
// pieces: every floor cell inside the stage's limits, raised cells by level, gaps, the start cell
// and the targets. The look of each kind of cell is an inactive template child of the object
// ("Floor", "High1", "High2", "High3", "Gap", "Start", "Target"), so the art stays in the prefab.
class MiniMapPreview : public engine::Behaviour {
public:
    enum class Cell { None, Floor, High1, High2, High3, Gap, Start, Target };
    struct Grid {
        int width = 0;
        int height = 0;
        std::vector<Cell> cells;  // row by row from the bottom
        Cell At(int x, int y) const { return cells[static_cast<size_t>(y * width + x)]; }
        int Count(Cell kind) const;
    };

    // The field of stage id as its tables and map pieces give it; empty (after one error line)
    // when the stage or its floor cannot be read.
    static Grid Read(const GameData& data, int stageID);

    // Draws stage id's field, fitted into this object's size (fixed anchors); a stage that cannot be read
    // leaves the picture empty.
    void Show(int stageID);
    const Grid& shown() const { return shown_; }

    static void Describe(engine::TypeBuilder<MiniMapPreview>& t);

private:
    void Clear();
    Grid shown_;
    std::vector<engine::Ref<engine::GameObject>> drawn_;
};
