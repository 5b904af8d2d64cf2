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
/// input is accepted, feeds the pointer to the chosen tool (tools/drawing_tool.h) as press,
/// move, release and cancel; it is the tools' host. Its pictures and cleaning are in
/// game_manager.cpp, the choice of tool and content in game_manager_tools.cpp, the cursor and
/// the pointer in game_manager_pointer.cpp.
class GameManager : public engine::Component, public ToolHost {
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

  /// The stroke being drawn; null when none is.
  Line* CurrentLine() const;
  /// The press under way is cut short (a second finger, another picture or tool, leaving the
  /// screen): its tool keeps what it drew.
  void CancelPress();

  // --- what the tools may ask (ToolHost) ---------------------------------------------------
  engine::World& ToolWorld() const override;
  Tool* ActiveTool() const override;
  ToolContent* ActiveContent() const override { return currentToolContent.Get(); }
  ThicknessSize* ActiveThickness() const override { return currentThickness.Get(); }
  DrawingContents* CurrentRecord() const override;
  History* CurrentHistory() const override;
  engine::AudioSource* Effects() const override;
  void ShowPressed() override { SetCursorClickSize(); }
  void CountStroke() override { ++linesCount; }

  ShapesManager* Shapes() const;

 private:
  void HandleInput();
  /// Hands this frame's press, release and held position to the chosen tool.
  void FeedChosenTool();
  /// A press ends with its release wherever the pointer is (off the draw area, off the
  /// window), and a second finger cuts it short: no tool goes on with nothing pressed.
  void EndPressLetGo();
  void ReleasePress();
  void ShowCurrentShape(bool visible);
  /// Leaves the picture shown for the one `step` names (the next or the previous).
  void PageTo(int (*step)(int current, int count));
  void CleanShape(int index);
  bool PrimaryPressed() const;
  bool PrimaryReleased() const;
  int FingersDown() const;

  engine::Ref<Tool> _pressedTool;  // the tool that has the press under way
};

}  // namespace game::drawing
