#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite (or, without one, a plain colour) drawn over the object's rect.
class Image : public Graphic {
 public:
  enum class Type {
    Simple,  // the sprite stretched over the rect
    Sliced,  // 9-slice: corners kept, edges and centre stretched (when the sprite has borders)
    Filled   // horizontally filled from `fillOrigin` to `fillAmount` of the width
  };
  enum class FillOrigin { Left, Right };

  SpritePtr sprite;
  Type type = Type::Simple;
  FillOrigin fillOrigin = FillOrigin::Left;
  /// Keeps the sprite's shape inside the rect instead of stretching it.
  bool preserveAspect = false;
  /// Keeps the sprite's shape and covers the whole rect, cutting off what sticks out: a
  /// background on a screen of another shape. Overrides preserveAspect.
  bool cropToFill = false;
  /// Which part of the sprite a crop keeps, as fractions from its lower left: (0.5, 1) keeps
  /// the top middle.
  Vec2 cropAnchor{0.5f, 0.5f};

  float fillAmount() const { return _fillAmount; }
  /// Kept within 0..1 (not-a-number counts as 0).
  void SetFillAmount(float amount);
  /// Screen pixels across the whole width of the rect, so a fill that moves can tell when its
  /// drawn edge reaches the next pixel (0 off any canvas).
  float ScreenWidth() const;

  void Populate(DrawList& list, const Affine& localToTarget) const override;

  /// The part of the rect the picture is drawn over, in local units.
  Rect DrawnRect() const;
  /// The part of the sprite shown, as fractions of it (u right, v down from its top).
  Rect ShownPart() const;

 private:
  void PopulateSliced(DrawList& list, const Affine& m, const Rect& r, const Rect& uv) const;

  float _fillAmount = 1;
};

}  // namespace engine
