#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/drawing/tools/tool.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game::drawing {

class DrawingContents;
class History;
class Line;
class ShapesManager;

/// The controller of the drawing screen: which picture is shown, which tool and content are
/// chosen, the thickness and the cursor. Every frame it moves the cursor and, while drawing
/// input is accepted, hands the pointer to the chosen tool's feature: strokes
/// (line_feature.cpp), fills (fill_feature.cpp) and stamps (stamp_feature.cpp).
class GameManager : public engine::Component {
 public:
  // --- set by the scene --------------------------------------------------------------------
  engine::Ref<engine::GameObject> cursor;  // has a child "Shadow" with a second sprite renderer
  engine::SpritePtr arrowSprite;
  engine::Ref<Tool> currentTool;  // the tool chosen at start
  std::vector<engine::Ref<Tool>> tools;
  engine::Ref<ThicknessSize> currentThickness;
  std::vector<engine::Ref<engine::Image>> thicknessSizeImages;
  engine::Ref<engine::Camera> drawCamera;
  engine::Ref<engine::GameObject> toolsParent;          // the panel of tool buttons
  engine::Ref<engine::GameObject> toolsContentsParent;  // the panel of content buttons
  engine::Ref<engine::Text> shapeOrder;                 // the picture number

  // --- set by the code ---------------------------------------------------------------------
  int linesCount = 0;
  engine::Ref<Line> currentLine;
  engine::Ref<ToolContent> currentToolContent;
  engine::SpritePtr currentCursorSprite;
  engine::Vec3 cursorDefaultSize{1, 1, 1};
  engine::Vec3 cursorClickSize{1, 1, 1};

  static constexpr float CURSOR_CLICK_SHRINK = 1.2f;
  static constexpr float ARROW_ROTATION = 300;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void LoadCurrentToolContents();
  void LoadCurrentShape();
  void NextShape();
  void PreviousShape();
  void SetShapeOrder();
  void SetShapeOrderColor();
  void SelectToolContent(ToolContent* content);
  void SelectTool(Tool* tool);
  void HideToolContents(Tool& tool);
  void ShowToolContents(Tool& tool);
  void ChangeThicknessSizeColor();
  void ChangeCursorToArrow();
  void ChangeCursorToCurrentSprite();
  void SetCursorClickSize();
  void SetCursorDefaultSize();
  void DrawCursor(engine::Vec3 position);
  engine::Vec3 GetCurrentPlatformClickPosition(const engine::Camera* camera) const;
  void CleanCurrentShapeScreen();
  void CleanShapes();
  /// Nothing to save: no stroke, stamp or fill is applied since the picture shown was last
  /// saved or emptied.
  bool CurrentShapeScreenEmpty() const;

  /// Undo and redo of the picture shown; a stroke still being drawn is finished first, so
  /// history never holds half a stroke.
  void UndoCurrent();
  void RedoCurrent();

  // --- the features ------------------------------------------------------------------------
  void UseLineFeature();
  void UseStampFeature();
  void UseFillFeature();
  void LineFeatureOnClickBegan();
  void LineFeatureOnClickReleased();
  /// A stroke cut short (a second finger, the picture or the screen left): it keeps what it
  /// drew, or goes with its history entry if it drew nothing.
  void EndLineWithoutRelease();
  void StampFeatureOnClickBegan();
  void FillFeatureOnClickBegan();

  DrawingContents* CurrentRecord() const;
  History* CurrentHistory() const;
  ShapesManager* Shapes() const;

 private:
  void HandleInput();
  void ShowCurrentShape(bool visible);
  /// Leaves the picture shown for the one `step` names (the next or the previous).
  void PageTo(int (*step)(int current, int count));
  void CleanShape(int index);
  void PlayToolSoundOnce();
  /// The section's kept effects source, which plays the tools' sounds; null without one.
  engine::AudioSource* Effects() const;
  bool PrimaryPressed() const;
  bool PrimaryReleased() const;
};

}  // namespace game::drawing
