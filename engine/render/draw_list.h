#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// One vertex in target pixels (origin top-left, y down), with a texture coordinate in 0..1
/// (v = 0 at the top of the texture) and a colour that tints the texture.
struct DrawVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// A text run: laid out by the backend's font renderer inside `box` (local pixels of the text's
/// own space, y down), then mapped to the target by `transform`.
struct TextRun {
  std::string utf8;
  float fontSize = 32;  // pixels in the text's own space
  bool bold = false;
  TextAlign align = TextAlign::MiddleCenter;
  /// One line, made smaller as a whole when it would not fit the box (numbers); otherwise the
  /// run wraps at the box's width.
  bool shrinkToFit = false;
  Rect box;          // x, y = top-left corner, y down
  Affine transform;  // text space -> target pixels
};

/// One thing to draw, in order. Triangles are a list (three vertices each).
struct DrawCommand {
  enum class Kind { Triangles, Text } kind = Kind::Triangles;
  TexturePtr texture;                // none: plain colour
  std::uint32_t textureVersion = 0;  // the texture's version when the command was added
  std::vector<DrawVertex> vertices;
  bool quad = false;  // the six vertices of one AddQuad, in its order
  TextRun text;
  Color color;  // Text: its colour
  bool clipped = false;
  Rect clip;  // target pixels (x, y top-left), when clipped
};

/// Whether two commands draw exactly the same (see DrawList::SameAs).
bool SameDrawCommand(const DrawCommand& a, const DrawCommand& b);

/// The ordered draw commands of one camera view. Drawables add to it; the backend draws it.
class DrawList {
 public:
  /// A textured (or plain) quad given by its four corners in target pixels, in the order
  /// top-left, top-right, bottom-right, bottom-left, and the matching texture region.
  void AddQuad(const TexturePtr& texture, const Vec2 corners[4], Rect uv, Color color);
  /// The six vertices of such a quad, appended to a triangle list.
  static void AppendQuad(std::vector<DrawVertex>& out, const Vec2 corners[4], Rect uv, Color color);
  void AddTriangles(const TexturePtr& texture, std::vector<DrawVertex> vertices);
  void AddText(TextRun run, Color color);
  /// Commands added while a clip is pushed are limited to the rectangle (scroll views).
  void PushClip(Rect clip);
  void PopClip();

  /// Whether the other list draws exactly the same (same textures at the same versions, vertices,
  /// texts, clips). A changed picture keeps its texture but bumps its version.
  bool SameAs(const DrawList& other) const;

  const std::vector<DrawCommand>& commands() const { return _commands; }
  std::vector<DrawCommand>& commands() { return _commands; }
  void Clear();
  std::size_t size() const { return _commands.size(); }

 private:
  DrawCommand& Next(DrawCommand::Kind kind);
  std::vector<DrawCommand> _commands;
  std::vector<Rect> _clips;
};

}  // namespace engine
