/*
 * Checks where grid, row and column groups put their children, and how many layout passes a frame
 * costs. Each placement test builds a group with children, runs a frame so that layout happens,
 * then reads the children's corners back and compares them with a list in child order. Offsets
 * count right and down from the group's upper left corner, so padding and spacing can be added up
 * directly. The last test compares a running pass counter before and after quiet and changed
 * frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class Layouts : public UITest {
protected:
    // Upper left corner of each child, measured right and down from the group's upper left corner.
    static std::vector<Vector2> Placed(RectTransform* group) {
        // Corner 1 is the upper left. World y grows upward, so the vertical offset below is origin
        // minus child, which makes down positive.
        Vector2 origin = group->GetWorldCorners()[1];
        std::vector<Vector2> out;
        for (auto& ch : group->gameObject()->children()) {
            // The groups give inactive children no place, so listing them would put the results
            // out of step with the expected values.
            if (!ch->activeSelf()) continue;
            Vector2 c = static_cast<RectTransform*>(ch->transform())->GetWorldCorners()[1];
            out.push_back({c.x - origin.x, origin.y - c.y});
        }
        return out;
    }
    static void ExpectPlaced(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
        // A wrong count returns from this helper before the loop can index past the shorter list;
        // the calling test itself carries on.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(actual[i], expected[i]);
        }
    }
};

struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    GridLayoutGroup::Constraint constraint;
    // 0 means the count setter is not called, as in the flexible case.
    int count;
    Alignment alignment;
    std::vector<Vector2> placed;
};

// A 500 x 400 grid, padding 10, cells 100 x 50 spaced 20 x 10, five children.
TEST_F(Layouts, GridPlacesChildrenInCells) {
    using G = GridLayoutGroup;
    // Cells repeat every 120 across and 60 down. Flexible: 480 of inner width holds four columns
    // (460), so the fifth child wraps to (10, 70). Three columns by two rows take 340 x 110 of the
    // 480 x 380 inside the padding, leaving 140 x 270: centring adds half of that to the padding,
    // giving (80, 145), and lower right adds all of it, giving (150, 280). The start corner only
    // reorders children within the block; it does not move the block.
    const GridCase cases[] = {
        {"flexible rows from upper left",
         G::Corner::UpperLeft,
         G::StartAxis::Horizontal,
         G::Constraint::Flexible,
         0,
         Alignment::UpperLeft,
         {{10, 10}, {130, 10}, {250, 10}, {370, 10}, {10, 70}}},
        {"two columns from upper right",
         G::Corner::UpperRight,
         G::StartAxis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         Alignment::UpperLeft,
         {{130, 10}, {10, 10}, {130, 70}, {10, 70}, {130, 130}}},
        {"two rows by columns from lower left",
         G::Corner::LowerLeft,
         G::StartAxis::Vertical,
         G::Constraint::FixedRowCount,
         2,
         Alignment::UpperLeft,
         {{10, 70}, {10, 10}, {130, 70}, {130, 10}, {250, 70}}},
        {"three columns centred",
         G::Corner::UpperLeft,
         G::StartAxis::Horizontal,
         G::Constraint::FixedColumnCount,
         3,
         Alignment::MiddleCenter,
         {{80, 145}, {200, 145}, {320, 145}, {80, 205}, {200, 205}}},
        {"three columns to the lower right",
         G::Corner::UpperLeft,
         G::StartAxis::Horizontal,
         G::Constraint::FixedColumnCount,
         3,
         Alignment::LowerRight,
         {{150, 280}, {270, 280}, {390, 280}, {150, 340}, {270, 340}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Canvas* canvas = MakeCanvas();
        RectTransform* box = MakeBox("Grid", canvas->gameObject(), 0, 0, 500, 400);
        auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetPadding({10, 10, 10, 10});
        grid->SetCellSize({100, 50});
        grid->SetSpacing({20, 10});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        if (c.count) grid->SetConstraintCount(c.count);
        grid->SetChildAlignment(c.alignment);
        // Children authored any old way: the grid re-anchors and sizes them.
        for (int i = 0; i < 5; ++i)
            MakeRect("Cell", box->gameObject(), {0, 0}, {1, 1}, {7, 7}, {3, 3}, {0.2f, 0.9f});
        Frame();
        ExpectPlaced(Placed(box), c.placed);
        for (auto& ch : box->gameObject()->children())
            ExpectNear(static_cast<RectTransform*>(ch->transform())->rect().size(), {100, 50});
    }
}

TEST_F(Layouts, RowsAndColumnsPlaceByAlignmentAndSpacing) {
    Canvas* canvas = MakeCanvas();
    RectTransform* row = MakeBox("Row", canvas->gameObject(), 0, 0, 500, 100);
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetPadding({10, 20, 5, 5});
    h->SetSpacing(10);
    h->SetChildAlignment(Alignment::MiddleCenter);
    MakeBox("A", row->gameObject(), 0, 0, 100, 40);
    MakeBox("Hidden", row->gameObject(), 0, 0, 999, 999)->gameObject()->SetActive(false);
    MakeBox("B", row->gameObject(), 0, 0, 50, 60);
    MakeBox("C", row->gameObject(), 0, 0, 80, 20);
    Frame();
    // The three visible children and two gaps take 250 of the 470 inside the padding, so the row
    // starts at 10 + 110 = 120. Across the row each child is centred by itself in the 90 of inner
    // height: A, 40 tall, sits at 5 + 25 = 30. The hidden child takes neither width nor a gap.
    ExpectPlaced(Placed(row), {{120, 30}, {230, 20}, {290, 40}});

    // Controlling sizes: the row's room is shared along it and filled across it.
    h->SetControlChildWidth(true);
    h->SetControlChildHeight(true);
    Frame();
    // The gaps leave 450 of the 470, so each child is 150 wide whatever its own width was, and
    // starts 160 after the one before.
    ExpectPlaced(Placed(row), {{10, 5}, {170, 5}, {330, 5}});
    ExpectNear(static_cast<RectTransform*>(row->gameObject()->Find("C")->transform())->rect().size(),
               {150, 90});

    RectTransform* column = MakeBox("Column", canvas->gameObject(), 600, 0, 200, 500);
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(5);
    v->SetChildAlignment(Alignment::UpperRight);
    MakeBox("A", column->gameObject(), 0, 0, 100, 40);
    MakeBox("B", column->gameObject(), 0, 0, 50, 60);
    Frame();
    // Right alignment works per child: 200 - 100 = 100 and 200 - 50 = 150. B starts at 40 + 5 =
    // 45.
    ExpectPlaced(Placed(column), {{100, 0}, {150, 45}});
}

TEST_F(Layouts, SteadyLayoutLeavesNothingDirty) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeBox("Grid", canvas->gameObject(), 0, 0, 500, 400);
    box->gameObject()->AddComponent<GridLayoutGroup>();
    for (int i = 0; i < 4; ++i) MakeBox("Cell", box->gameObject(), 0, 0, 10, 10);
    Frame();
    EXPECT_FALSE(CanvasUpdate::dirty());
    const uint64_t passes = CanvasUpdate::passCount();
    Input::SetPointer(true, {50, 50});  // the event system lays out again only when something changed
    Frame();
    EXPECT_EQ(CanvasUpdate::passCount(), passes + 1);
    MakeBox("Cell", box->gameObject(), 0, 0, 10, 10);
    Frame();
    // The quiet frame added one pass and this one adds two, because the new cell changed the
    // layout: 1 + 2 = 3.
    EXPECT_EQ(CanvasUpdate::passCount(), passes + 3);
    EXPECT_EQ(Placed(box).size(), 5u);
}

}  // namespace
}  // namespace uitest
