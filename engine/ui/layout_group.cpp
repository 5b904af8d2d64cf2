#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// --- LayoutGroup -----------------------------------------------------------------------------

void LayoutGroup::Hasher::Add(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    // Multiplying after each XOR makes the result depend on byte order, so swapping two inputs,
    // such as two children, normally changes the hash.
    value ^= bytes[i];
    value *= 1099511628211ull;
  }
}

void LayoutGroup::OnEnable() {
  _built = false;
  world().RunState<LayoutRegistry>().live.push_back(this);
}

void LayoutGroup::OnDisable() {
  // The registry holds raw pointers, so a group has to take itself out when it is disabled.
  std::erase(world().RunState<LayoutRegistry>().live, this);
}

// Children that are destroyed, switched off or without a rect transform take up no slot. The rest
// keep hierarchy order, which decides their place in the layout.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : gameObject().children())
    if (!child->IsDestroyed() && child->activeSelf())
      if (RectTransform* r = RectOf(*child)) out.push_back(r);
  return out;
}

Rect LayoutGroup::OwnRect() const {
  const RectTransform* r = RectOf(gameObject());
  return r ? r->rect() : Rect{};
}

std::uint64_t LayoutGroup::Signature() const {
  Hasher h;
  const Rect own = OwnRect();
  h.Add(Vec2{own.width, own.height});
  h.Add(Vec2{padding.left, padding.right});
  h.Add(Vec2{padding.top, padding.bottom});
  h.Add(static_cast<int>(childAlignment));
  AddSettings(h);
  for (const RectTransform* child : LayoutChildren()) {
    // The child's address stands for its identity, so showing, hiding or reordering children
    // changes the hash. The pivot is included because SetChildAlongAxis derives the position from
    // it.
    h.Add(&child, sizeof child);
    const Rect r = child->rect();
    h.Add(Vec2{r.width, r.height});
    h.Add(child->pivot());
  }
  return h.value;
}

void LayoutGroup::Rebuild() {
  RectTransform* own = RectOf(gameObject());
  if (!own) return;
  if (const auto* fitter = gameObject().GetComponent<ContentSizeFitter>();
      fitter && fitter->enabled()) {
    const Vec2 preferred = PreferredSize();
    if (fitter->fitWidth)
      own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (fitter->fitHeight)
      own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
  }
  SetLayout(LayoutChildren());
  _signature = Signature();
  _built = true;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  const Rect own = OwnRect();
  const int a = static_cast<int>(childAlignment);
  const float available = axis == 0 ? own.width : own.height;
  const float needed = required + (axis == 0 ? padding.horizontal() : padding.vertical());
  // The alignment value is read as a 3 by 3 grid, column a % 3 and row a / 3, giving a factor of
  // 0, 0.5 or 1. With width 300, padding 10 on each side, a block of 200 and the middle column, 80
  // is spare and the offset is 10 + 40 = 50. A block that is too big makes the spare space
  // negative and sticks out.
  const float alignment =
      axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
  return (axis == 0 ? padding.left : padding.top) + (available - needed) * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // With both anchors at one point, the size delta is the full size. The anchored position locates
  // the pivot with y up, so pos 20, size 100 and pivot 0.5 give x = 70 or y = -70. The other axis
  // keeps its values.
  child.SetAnchors({0, 1}, {0, 1});
  Vec2 sizeDelta = child.sizeDelta();
  Vec2 anchored = child.anchoredPosition();
  const Vec2 pivot = child.pivot();
  if (axis == 0) {
    sizeDelta.x = size;
    anchored.x = pos + size * pivot.x;
  } else {
    sizeDelta.y = size;
    anchored.y = -pos - size * (1 - pivot.y);
  }
  child.SetSizeDelta(sizeDelta);
  child.SetAnchoredPosition(anchored);
}

// --- GridLayoutGroup -------------------------------------------------------------------------

void GridLayoutGroup::AddSettings(Hasher& h) const {
  h.Add(cellSize);
  h.Add(spacing);
  h.Add(static_cast<int>(startCorner));
  h.Add(static_cast<int>(startAxis));
  h.Add(static_cast<int>(constraint));
  h.Add(constraintCount);
}

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
  const Rect own = OwnRect();
  // At least 1, as it becomes a divisor below. Seven children in 3 columns need (7 + 2) / 3 = 3
  // rows.
  const int count = std::max(1, constraintCount);
  const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = count;
      rows = std::max(1, ceilDiv(n, columns));
      return;
    case Constraint::FixedRowCount:
      rows = count;
      columns = std::max(1, ceilDiv(n, rows));
      return;
    case Constraint::Flexible: {
      const auto fit = [](float space, float cell, float gap) {
        const float step = cell + gap;
        // k cells need k * step - gap, so one gap is added before dividing: space 320, cell 100
        // and gap 10 give 330 / 110 = 3. The small extra keeps rounding error from turning an
        // exact fit into 2.
        return step > 0 ? std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / step)))
                        : 1;
      };
      columns = fit(own.width - padding.horizontal(), cellSize.x, spacing.x);
      rows = fit(own.height - padding.vertical(), cellSize.y, spacing.y);
      return;
    }
  }
}

void GridLayoutGroup::SetLayout(const std::vector<RectTransform*>& children) {
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = 1, rows = 1;
  CellCounts(n, columns, rows);
  const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  // perMainAxis is where the index wraps; the used counts are limited by the number of children so
  // that StartOffset aligns only the occupied block. If 5 columns fit but there are 3 children,
  // the block is 3 columns wide.
  int perMainAxis, usedColumns, usedRows;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = columns;
    usedColumns = std::clamp(columns, 1, n);
    usedRows = std::clamp(rows, 1, ceilDiv(n, perMainAxis));
  } else {
    perMainAxis = rows;
    usedRows = std::clamp(rows, 1, n);
    usedColumns = std::clamp(columns, 1, ceilDiv(n, perMainAxis));
  }
  const Vec2 required{
      static_cast<float>(usedColumns) * cellSize.x +
          static_cast<float>(usedColumns - 1) * spacing.x,
      static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
  const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirrors within the used block: with 3 columns, child 3 of a row-wise grid has x = 0, y = 1,
    // and starting from the right moves it to x = 2.
    if (fromRight) x = usedColumns - 1 - x;
    if (fromBottom) y = usedRows - 1 - y;
    SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x),
                      cellSize.x);
    SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y),
                      cellSize.y);
  }
}

Vec2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(LayoutChildren().size());
  int columns = 1, rows = 1;
  if (constraint == Constraint::Flexible) {
    // Uses a nearly square grid, independent of the current rect: 5 children give ceil(2.24) = 3
    // columns and 2 rows. With no children it still reports one cell.
    columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    rows = std::max(1, (n + columns - 1) / columns);
  } else {
    CellCounts(n, columns, rows);
  }
  return {padding.horizontal() + static_cast<float>(columns) * cellSize.x +
              static_cast<float>(columns - 1) * spacing.x,
          padding.vertical() + static_cast<float>(rows) * cellSize.y +
              static_cast<float>(rows - 1) * spacing.y};
}

// --- HorizontalLayoutGroup -------------------------------------------------------------------

void HorizontalLayoutGroup::AddSettings(Hasher& h) const {
  h.Add(spacing);
  // Packs the two flags into one number from 0 to 3, distinct for each combination.
  h.Add(static_cast<int>(childControlWidth) * 2 + static_cast<int>(childControlHeight));
}

void HorizontalLayoutGroup::SetLayout(const std::vector<RectTransform*>& children) {
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const Rect own = OwnRect();
  const float innerWidth = own.width - padding.horizontal();
  const float innerHeight = own.height - padding.vertical();
  const float gaps = spacing * static_cast<float>(n - 1);
  // An inner width of 320 with 3 children and spacing 10 leaves (320 - 20) / 3 = 100 for each.
  const float sharedWidth = (innerWidth - gaps) / static_cast<float>(n);
  std::vector<Vec2> sizes;
  float total = gaps;
  for (const RectTransform* c : children) {
    const Rect r = c->rect();
    const Vec2 size{childControlWidth ? sharedWidth : r.width,
                    childControlHeight ? innerHeight : r.height};
    sizes.push_back(size);
    total += size.x;
  }
  // The total must be known before the first child is placed, so the sizes are collected in a pass
  // of their own.
  float x = StartOffset(0, total);
  // Horizontally the row is aligned as one block, but vertically each child is aligned by its own
  // height.
  const float alignY = static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f;
  for (int i = 0; i < n; ++i) {
    const Vec2 size = sizes[static_cast<std::size_t>(i)];
    SetChildAlongAxis(*children[i], 0, x, size.x);
    SetChildAlongAxis(*children[i], 1, padding.top + (innerHeight - size.y) * alignY, size.y);
    x += size.x + spacing;
  }
}

Vec2 HorizontalLayoutGroup::PreferredSize() const {
  const auto children = LayoutChildren();
  float width = padding.horizontal(), height = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Reads the current child sizes, even where the layout controls them.
    const Rect r = children[i]->rect();
    width += r.width + (i > 0 ? spacing : 0);
    height = std::max(height, r.height);
  }
  return {width, height + padding.vertical()};
}

}  // namespace engine
