#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class AudioSource;
class World;
}  // namespace engine

namespace game::drawing {

class DrawingContents;
class History;
class Line;
class ThicknessSize;
class Tool;
class ToolContent;

/// The pointer as the drawing screen hands it to a tool: where it is in the drawing (through
/// the drawing's camera, depth 0) and how many fingers are down (1 for a mouse).
struct PointerEvent {
  engine::Vec3 at;
  int fingers = 1;
};

/// What a tool may ask of the drawing screen, and nothing more: the picture shown, its record
/// and history, the chosen tool, content and thickness, the effects source and the cursor.
class ToolHost {
 public:
  virtual engine::World& ToolWorld() const = 0;
  /// The button of the tool that has the press (its settings and its sound).
  virtual Tool* ActiveTool() const = 0;
  virtual ToolContent* ActiveContent() const = 0;
  virtual ThicknessSize* ActiveThickness() const = 0;
  virtual DrawingContents* CurrentRecord() const = 0;
  virtual History* CurrentHistory() const = 0;
  /// The section's kept effects source; null without one.
  virtual engine::AudioSource* Effects() const = 0;
  /// The cursor shrinks while a press is held; the host restores it when the press ends.
  virtual void ShowPressed() = 0;
  virtual void CountStroke() = 0;

 protected:
  ~ToolHost() = default;
};

/// What a tool's buttons show: its own picture, its sound and its content buttons.
struct ToolLook {
  enum class Contents { None, Colours, Patterns, Stamps };

  std::string name;             // the button's object name
  std::string icon;             // resource path of the button's picture
  std::string sound;            // resource path of the tool's sound; empty: silent
  std::string contentPictures;  // prefix of the numbered content pictures
  int contentCount = 0;
  Contents contents = Contents::None;
};

/// One tool of the drawing screen. The screen feeds it the pointer: a press on the picture,
/// every frame's position while the press is held there, the release (wherever it happens),
/// or a cancel when the press is cut short (a second finger, another picture or tool, undo,
/// leaving the screen). A tool never reads the input itself.
class DrawingTool {
 public:
  virtual ~DrawingTool() = default;

  virtual ToolLook Look() const = 0;
  /// Sets the tool button's settings: its feature and how its strokes look.
  virtual void Configure(Tool& button) const = 0;

  virtual void Press(ToolHost& host, const PointerEvent& pointer) = 0;
  virtual void Move(ToolHost& /*host*/, const PointerEvent& /*pointer*/) {}
  virtual void Release(ToolHost& /*host*/) {}
  virtual void Cancel(ToolHost& /*host*/) {}
  /// The stroke this tool is drawing now; null for a tool that draws no strokes.
  virtual Line* StrokeUnderWay() const { return nullptr; }
};

}  // namespace game::drawing
