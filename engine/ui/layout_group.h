#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class RectTransform;

/// Where a layout puts its children when they do not fill it.
using TextAnchor = TextAlign;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

/// Places the shown children (with rect transforms) of its object. The layout runs when asked
/// (LayoutRebuilder::ForceRebuild) and once a frame after LateUpdate when anything it depends
/// on changed: its own settings or size, or which children are shown. Moving a child does not
/// count, so a child can be dragged away until the layout next changes; a disabled layout
/// leaves its children where they are.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// Positions (and sizes) the children now.
  void Rebuild();
  /// Whether anything the layout depends on changed since it last ran.
  bool IsDirty() const { return !_built || Signature() != _signature; }
  /// The size the children need with padding and spacing.
  virtual Vec2 PreferredSize() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  struct Hasher {
    std::uint64_t value = 1469598103934665603ull;
    void Add(const void* data, std::size_t size);
    void Add(float f) { Add(&f, sizeof f); }
    void Add(int i) { Add(&i, sizeof i); }
    void Add(Vec2 v) {
      Add(v.x);
      Add(v.y);
    }
  };
  virtual void SetLayout(const std::vector<RectTransform*>& children) = 0;
  virtual void AddSettings(Hasher& hasher) const = 0;
  std::vector<RectTransform*> LayoutChildren() const;
  Rect OwnRect() const;
  /// Left or top offset of a block of `required` size on an axis (0 x, 1 y measured downwards).
  float StartOffset(int axis, float required) const;
  /// Places a child with its top-left anchored to the top-left of this rect; `pos` runs right
  /// on x and down on y.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

 private:
  std::uint64_t Signature() const;
  std::uint64_t _signature = 0;
  bool _built = false;
};

/// Children in a grid of equal cells, row by row (or column by column) from a start corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  Vec2 PreferredSize() const override;

 protected:
  void SetLayout(const std::vector<RectTransform*>& children) override;
  void AddSettings(Hasher& hasher) const override;

 private:
  /// Columns and rows for n children.
  void CellCounts(int n, int& columns, int& rows) const;
};

/// Children side by side from left to right, each keeping its own size unless the layout
/// controls it.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;   // share the width out equally
  bool childControlHeight = false;  // give each child the full inner height

  Vec2 PreferredSize() const override;

 protected:
  void SetLayout(const std::vector<RectTransform*>& children) override;
  void AddSettings(Hasher& hasher) const override;
};

/// Sizes its object's rect to the preferred size of the layout group on the same object (a
/// scroll view's content that grows with its tiles). Applied each time that layout runs.
class ContentSizeFitter : public Component {
 public:
  bool fitWidth = true;
  bool fitHeight = false;
};

}  // namespace engine
