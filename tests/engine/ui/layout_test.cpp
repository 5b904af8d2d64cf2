/*
 * Checks where grid and horizontal layout groups put their children, and when a layout runs again.
 * Panel builds a 400 x 200 parent with children named c0, c1 and so on, and Child finds them by
 * those names. Some tests call ForceRebuild and read positions at once; the others step frames so
 * that the layout runs as part of the frame.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/ui/layout_system.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

// Centre of a child in its parent's space.
Vec2 CentreOf(const GameObject& o) {
  const RectTransform& r = *RectOf(o);
  // Going through the local matrix gives the centre whatever the pivot is, where localPosition
  // alone would give the pivot's place.
  return r.LocalMatrix().Apply(r.rect().center()).xy();
}

GameObject& Panel(World& w, int children, Vec2 childSize = {10, 10}) {
  GameObject& panel = CreateUIObject(w, "panel");
  RectOf(panel)->SetSizeDelta({400, 200});
  for (int i = 0; i < children; ++i)
    RectOf(CreateUIObject(w, "c" + std::to_string(i), &panel.transform()))->SetSizeDelta(childSize);
  return panel;
}

// Finds hidden children too.
GameObject& Child(World& w, int i) {
  // Neither lookup is checked, so the panel must exist and i must be below the count given to
  // Panel.
  return w.Find("panel")->transform().Find("c" + std::to_string(i))->gameObject();
}

}  // namespace

TEST(GridLayout, PlacesCellsRowByRowFromTheStartCorner) {
  struct Case {
    GridLayoutGroup::Corner corner;
    Vec2 first, fifth;  // centres of children 0 and 4
  };
  // 5 cells of 100 x 50 in 3 columns, spacing (10, 5), padding 5 left and top, in a 400 x 200
  // panel whose upper-left corner is (-200, 100).
  const Case cases[] = {
      {GridLayoutGroup::Corner::UpperLeft, {-145, 70}, {-35, 15}},
      {GridLayoutGroup::Corner::UpperRight, {75, 70}, {-35, 15}},
      {GridLayoutGroup::Corner::LowerLeft, {-145, 15}, {-35, 70}},
  };
  for (const Case& c : cases) {
    SceneHarness h;
    h.LoadScene("S", [&](World& w) {
      GameObject& panel = Panel(w, 5);
      auto& grid = panel.AddComponent<GridLayoutGroup>();
      grid.cellSize = {100, 50};
      grid.spacing = {10, 5};
      grid.padding = {5, 0, 5, 0};
      grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
      grid.constraintCount = 3;
      grid.startCorner = c.corner;
      // Rebuilds immediately, so the centres can be read without stepping a frame.
      LayoutRebuilder::ForceRebuild(*RectOf(panel));
      const Vec2 first = CentreOf(Child(w, 0)), fifth = CentreOf(Child(w, 4));
      EXPECT_NEAR(first.x, c.first.x, 1e-3f);
      EXPECT_NEAR(first.y, c.first.y, 1e-3f);
      EXPECT_NEAR(fifth.x, c.fifth.x, 1e-3f);
      EXPECT_NEAR(fifth.y, c.fifth.y, 1e-3f);
      EXPECT_EQ(RectOf(Child(w, 0))->rect().width, 100) << "cells take the cell size";
    });
  }
}

TEST(HorizontalLayout, LinesChildrenUpWithTheirOwnWidths) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    GameObject& panel = Panel(w, 3);
    for (int i = 0; i < 3; ++i)
      RectOf(Child(w, i))->SetSizeDelta({50.0f * static_cast<float>(i + 1), 40});
    auto& row = panel.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 10;
    row.childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::ForceRebuild(*RectOf(panel));
    // Widths 50, 100 and 150 with two gaps of 10 make 320, so the centred row starts at -160. The
    // children then start at -160, -100 and 10, which puts their centres at -135, -50 and 85.
    EXPECT_NEAR(CentreOf(Child(w, 0)).x, -135, 1e-3f);
    EXPECT_NEAR(CentreOf(Child(w, 1)).x, -50, 1e-3f);
    EXPECT_NEAR(CentreOf(Child(w, 2)).x, 85, 1e-3f);
    EXPECT_NEAR(CentreOf(Child(w, 2)).y, 0, 1e-3f);
  });
}

TEST(HorizontalLayout, ContentSizeFitterGrowsTheContentWithItsChildren) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    GameObject& panel = Panel(w, 4, {100, 40});
    panel.AddComponent<HorizontalLayoutGroup>().spacing = 20;
    panel.AddComponent<ContentSizeFitter>();
  });
  h.StepFrames(1);
  // Four widths of 100 and three gaps of 20 make 460, replacing the 400 set by Panel.
  EXPECT_EQ(RectOf(*h.world().Find("panel"))->rect().width, 460);
}

TEST(LayoutSystem, ReRunsOnlyWhenTheLayoutChangesSoDraggedChildrenStay) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    GameObject& panel = Panel(w, 3, {100, 40});
    panel.AddComponent<HorizontalLayoutGroup>();
    Child(w, 2).SetActive(false);
  });
  World& w = h.world();
  h.StepFrames(1);
  const Vec2 laidOut = CentreOf(Child(w, 1));
  // The row starts at the panel's left edge, -200, so the second 100-wide child is centred at -50.
  EXPECT_NEAR(laidOut.x, -50, 1e-3f) << "laid out without the hidden child";

  // Writing the position directly is not a layout change, so the next three frames must leave it
  // alone.
  RectOf(Child(w, 1))->localPosition.x += 300;  // dragged away
  h.StepFrames(3);
  EXPECT_NEAR(CentreOf(Child(w, 1)).x, laidOut.x + 300, 1e-3f);

  // Changing which children are active is a layout change, and the new run also overwrites the
  // dragged position.
  Child(w, 2).SetActive(true);
  h.StepFrames(1);
  EXPECT_NEAR(CentreOf(Child(w, 1)).x, -50, 1e-3f) << "showing a child lays the row out again";
  EXPECT_NEAR(CentreOf(Child(w, 2)).x, 50, 1e-3f);

  w.Find("panel")->GetComponent<HorizontalLayoutGroup>()->SetEnabled(false);
  RectOf(Child(w, 0))->localPosition.x = 999;
  // Hiding a child would make an enabled group lay the row out again and pull child 0 back from
  // 999.
  Child(w, 1).SetActive(false);
  h.StepFrames(1);
  EXPECT_EQ(RectOf(Child(w, 0))->localPosition.x, 999)
      << "a disabled layout leaves its children alone";
}
