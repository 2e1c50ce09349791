/*
 * Checks the local positions that grids and tables give their children. Cell makes a child with a
 * sprite of known size, the layout is set up through its fields, and At reads the positions back
 * after a Step or a direct call of Reposition. Columns grow along positive x and rows run down
 * into negative y.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "tests/engine/ui/UITestScene.h"

namespace hexfeast::testing {
namespace {

using engine::Vec3;

class LayoutTest : public UITest {
  protected:
    engine::SceneObject* Cell(engine::SceneObject* parent, const std::string& name, int w = 50, int h = 50) {
        auto* o = engine::SceneObject::New(name, parent);
        o->AddComponent<engine::UISprite>()->SetDimensions(w, h);
        return o;
    }
    static Vec3 At(engine::SceneObject* o) { return o->transform().localPosition(); }
};

TEST_F(LayoutTest, GridFillsRowsOfMaxPerLine) {
    auto* g = engine::SceneObject::New("Grid", panel->gameObject())->AddComponent<engine::UIGrid>();
    // With three cells to a row, cell 4 lands in row 4 / 3 = 1 and column 4 % 3 = 1, which is
    // (100, -80).
    g->maxPerLine = 3;
    g->cellWidth = 100;
    g->cellHeight = 80;
    std::vector<engine::SceneObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Cell(g->gameObject(), "c" + std::to_string(i)));
    Step();  // the grid lays out when it starts
    EXPECT_EQ(At(cells[0]), (Vec3{0, 0}));
    EXPECT_EQ(At(cells[2]), (Vec3{200, 0}));
    EXPECT_EQ(At(cells[3]), (Vec3{0, -80}));
    EXPECT_EQ(At(cells[4]), (Vec3{100, -80}));

    // Vertical: the lines are columns.
    g->arrangement = engine::UIGrid::Arrangement::Vertical;
    // Now three cells fill a column: cell 2 is the third one down, at -2 * 80 = -160, and cell 3
    // starts the next column at x = 100.
    g->Reposition();
    EXPECT_EQ(At(cells[2]), (Vec3{0, -160}));
    EXPECT_EQ(At(cells[3]), (Vec3{100, 0}));
}

TEST_F(LayoutTest, InactiveCellsStayBlankUnlessHidden) {
    auto* g = engine::SceneObject::New("Grid", panel->gameObject())->AddComponent<engine::UIGrid>();
    g->cellWidth = 100;
    auto* a = Cell(g->gameObject(), "a");
    auto* blank = Cell(g->gameObject(), "blank");
    auto* b = Cell(g->gameObject(), "b");
    // The inactive cell keeps slot 1, so b stays in slot 2 at x = 200. With hideInactive it gives
    // up the slot and b moves to 100.
    blank->SetActive(false);
    g->Reposition();
    EXPECT_EQ(At(b), (Vec3{200, 0}));
    g->hideInactive = true;
    g->Reposition();
    EXPECT_EQ(At(a), (Vec3{0, 0}));
    EXPECT_EQ(At(b), (Vec3{100, 0}));
}

TEST_F(LayoutTest, GridSortsByNameAndCentresOnItsPivot) {
    auto* g = engine::SceneObject::New("Grid", panel->gameObject())->AddComponent<engine::UIGrid>();
    g->cellWidth = 100;
    g->sorting = engine::UIGrid::Sorting::Alphabetic;
    // In name order the cells would sit at 0, 100 and 200; the centre pivot moves them left by
    // half that span, 100.
    g->pivot = engine::UIPivot::Center;
    auto* c = Cell(g->gameObject(), "c");
    auto* a = Cell(g->gameObject(), "a");
    auto* b = Cell(g->gameObject(), "b");
    g->Reposition();
    EXPECT_EQ(At(a), (Vec3{-100, 0}));
    EXPECT_EQ(At(b), (Vec3{0, 0}));
    EXPECT_EQ(At(c), (Vec3{100, 0}));
}

TEST_F(LayoutTest, SmoothRepositionSpringsCellsToTheirPlaces) {
    auto* g = engine::SceneObject::New("Grid", panel->gameObject())->AddComponent<engine::UIGrid>();
    g->cellWidth = 100;
    auto* a = Cell(g->gameObject(), "a");
    auto* b = Cell(g->gameObject(), "b");
    Step();
    g->animateSmoothly = true;
    a->SetAsLastSibling();  // b first now
    g->repositionNow = true;
    Step(2);
    // Cell a travels from 0 to 100. After two frames it must be on its way and at neither end,
    // which tells a spring from a jump.
    EXPECT_GT(At(a).x, 1.f);
    EXPECT_LT(At(a).x, 99.f);
    Step(120);
    EXPECT_EQ(At(a), (Vec3{100, 0}));
    EXPECT_EQ(At(b), (Vec3{0, 0}));
}

TEST_F(LayoutTest, TablePlacesChildrenByTheirOwnSizes) {
    auto* t = engine::SceneObject::New("Table", panel->gameObject())->AddComponent<engine::UITable>();
    t->columns = 2;
    t->padding = {5.f, 5.f};
    auto* wide = Cell(t->gameObject(), "wide", 100, 20);
    auto* tall = Cell(t->gameObject(), "tall", 40, 60);
    auto* small = Cell(t->gameObject(), "small", 10, 10);
    // Column 0 takes its widest child plus padding, 100 + 2 * 5 = 110, and row 0 its tallest, 60 +
    // 2 * 5 = 70. So "tall" starts from x = 110 and "small" from y = -70.
    t->Reposition();
    // Centred widgets: the child's top-left corner lands inside the padding of its cell.
    EXPECT_EQ(At(wide), (Vec3{5 + 50, -5 - 10}));
    EXPECT_EQ(At(tall), (Vec3{110 + 5 + 20, -5 - 30}));
    EXPECT_EQ(At(small), (Vec3{5 + 5, -70 - 5 - 5}));
}

}  // namespace
}  // namespace hexfeast::testing
