#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/ribbon.h"
#include "engine/render/sprite.h"
#include "game/drawing/tools/drawing_tool.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game::drawing {

/// One content button of a tool: a colour, a stamp or a pattern.
class ToolContent : public engine::Component {
 public:
  engine::Gradient gradientColor = engine::Gradient::Solid(engine::Color::Black());
  engine::SpritePtr sprite;  // the stamp or the pattern
  bool applyColor = true;    // strokes and stamps take the content's colour

  /// The first colour of the gradient.
  engine::Color MainColor() const;
  /// The button's own picture: the cursor while this content is chosen.
  engine::SpritePtr ButtonSprite() const;
  void ShowSelection(bool selected);
};

/// One thickness button.
class ThicknessSize : public engine::Component {
 public:
  static constexpr float MIN_VALUE = 0.025f, MAX_VALUE = 5;
  float value = 0.025f;
};

/// One tool button: what it does and how its strokes look; `behaviour` is the tool itself,
/// which the drawing screen feeds the pointer.
class Tool : public engine::Component {
 public:
  enum class ToolFeature { Line = 0, Fill = 1, Stamp = 2, Hand = 3 };

  ToolFeature feature = ToolFeature::Line;
  bool useAsCursor = false;
  bool useAsToolContent = false;
  bool createPaintLines = false;
  bool roundedEdges = true;
  bool repeatedTexture = false;
  engine::MaterialPtr drawMaterial;
  float lineThicknessFactor = 1;
  engine::LineTextureMode lineTextureMode = engine::LineTextureMode::Stretch;
  engine::Vec2 sliderContentsCellSize{90, 115};
  engine::Vec2 sliderContentsSpacing{0, 10};
  float contentRotation = 135;
  float cursorRotation = 50;
  std::vector<engine::Ref<engine::GameObject>> contents;
  engine::AudioClipPtr audioClip;
  std::unique_ptr<DrawingTool> behaviour;

  engine::SpritePtr ButtonSprite() const;
  /// The button shows the content's picture as the content's button shows it (its tint too:
  /// a white pattern shows in its colour).
  void ShowContentPicture(const ToolContent& content);
  void ShowSelection(bool selected);
};

/// A button shows it is chosen by a larger size.
void ShowButtonSelection(engine::GameObject& button, bool selected);

}  // namespace game::drawing
