#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

DrawCommand& DrawList::Next(DrawCommand::Kind kind) {
  DrawCommand& c = _commands.emplace_back();
  c.kind = kind;
  c.clipped = !_clips.empty();
  if (c.clipped) c.clip = _clips.back();
  return c;
}

void DrawList::AddQuad(const TexturePtr& texture, const Vec2 corners[4], Rect uv, Color color) {
  DrawCommand& c = Next(DrawCommand::Kind::Triangles);
  c.texture = texture;
  c.textureVersion = texture ? texture->version : 0;
  c.quad = true;
  AppendQuad(c.vertices, corners, uv, color);
}

void DrawList::AppendQuad(std::vector<DrawVertex>& out, const Vec2 corners[4], Rect uv,
                          Color color) {
  const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
  // Two triangles, 0-1-2 and 0-2-3, share the diagonal from the first corner to the third.
  for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({corners[i], uvs[i], color});
}

void DrawList::AddTriangles(const TexturePtr& texture, std::vector<DrawVertex> vertices) {
  DrawCommand& c = Next(DrawCommand::Kind::Triangles);
  c.texture = texture;
  c.textureVersion = texture ? texture->version : 0;
  c.vertices = std::move(vertices);
}

void DrawList::AddText(TextRun run, Color color) {
  DrawCommand& c = Next(DrawCommand::Kind::Text);
  c.text = std::move(run);
  c.color = color;
}

void DrawList::PushClip(Rect clip) {
  if (!_clips.empty()) clip = _clips.back().Intersection(clip);  // nested clips intersect
  _clips.push_back(clip);
}

void DrawList::PopClip() {
  if (!_clips.empty()) _clips.pop_back();
}

void DrawList::Clear() {
  _commands.clear();
  _clips.clear();
}

namespace {

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

bool SameAffine(const Affine& a, const Affine& b) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (a.m[r][c] != b.m[r][c]) return false;
  return a.t == b.t;
}

bool SameText(const TextRun& a, const TextRun& b) {
  return a.utf8 == b.utf8 && a.fontSize == b.fontSize && a.bold == b.bold && a.align == b.align &&
         a.box == b.box && SameAffine(a.transform, b.transform);
}

}  // namespace

bool SameDrawCommand(const DrawCommand& a, const DrawCommand& b) {
  if (a.kind != b.kind || a.texture != b.texture || a.textureVersion != b.textureVersion ||
      a.clipped != b.clipped)
    return false;
  if (a.clipped && !(a.clip == b.clip)) return false;
  if (a.kind == DrawCommand::Kind::Text) return a.color == b.color && SameText(a.text, b.text);
  return std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(),
                    SameVertex);
}

bool DrawList::SameAs(const DrawList& other) const {
  return std::equal(_commands.begin(), _commands.end(), other._commands.begin(),
                    other._commands.end(), SameDrawCommand);
}

}  // namespace engine
