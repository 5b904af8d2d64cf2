#include "engine/backend/sdl_render_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <utility>

#include "engine/backend/sdl_memory_writer.h"

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/render/ribbon.h"
#include "engine/render/texture_coverage.h"

namespace engine {
namespace {

Uint8 Byte(float c) {
  return static_cast<Uint8>(Clamp01(c) * 255.0f + 0.5f);
}

SDL_Vertex ToSdl(const DrawVertex& v, SDL_Color color) {
  return {{v.position.x, v.position.y}, color, {v.uv.x, v.uv.y}};
}

SDL_Color ToSdl(const Color& c) {
  return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

SDL_Rect ClipRect(const Rect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Where a block of the given size sits in the box, by the alignment's column and row.
Vec2 Align(TextAlign align, const Rect& box, Vec2 size) {
  const int i = static_cast<int>(align);
  const float fx = static_cast<float>(i % 3) * 0.5f, fy = static_cast<float>(i / 3) * 0.5f;
  return {box.x + (box.width - size.x) * fx, box.y + (box.height - size.y) * fy};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<SdlVideo> video)
    : video_(std::move(video)),
      renderer_(video_->renderer()),
      textures_(renderer_),
      text_(renderer_) {
  WarmPipelines();
}

void SdlRenderBackend::WarmPipelines() {
  // The first draw of a kind (here: plain colour, blended) makes a software GL driver compile
  // the code for it, over 30 ms. The scene fade's cover is the first such draw, so that cost
  // landed on the frame right after the tap that starts a scene change. One small triangle
  // drawn here pays it at start-up; the screen is cleared again before the first frame.
  int w = 0, h = 0;
  OutputSize(w, h);
  const SDL_Color veil{0, 0, 0, 128};
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  const SDL_Vertex triangle[3] = {
      {{0, 0}, veil, {0, 0}}, {{fw, 0}, veil, {1, 0}}, {{0, fh}, veil, {0, 1}}};
  SDL_RenderGeometry(renderer_, nullptr, triangle, 3, nullptr, 0);
  SDL_RenderFlush(renderer_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

SdlRenderBackend::~SdlRenderBackend() = default;

void SdlRenderBackend::OutputSize(int& width, int& height) const {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = height = 0;
}

void SdlRenderBackend::Flush() {
  if (batch_.empty()) return;
  // Textures and plain colour blend; an opaque batch turns that off for its own draw only.
  const auto blend = [this](SDL_BlendMode mode) {
    return batchTexture_ ? SDL_SetTextureBlendMode(batchTexture_, mode)
                         : SDL_SetRenderDrawBlendMode(renderer_, mode);
  };
  if (!batchBlended_) blend(SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()),
                     nullptr, 0);
  if (!batchBlended_) blend(SDL_BLENDMODE_BLEND);
  ++drawCalls_;
  batch_.clear();
}

void SdlRenderBackend::UseBatch(SDL_Texture* texture, bool blended) {
  if (texture != batchTexture_ || blended != batchBlended_) Flush();
  batchTexture_ = texture;
  batchBlended_ = blended;
}

bool SdlRenderBackend::DrawInPieces(const DrawCommand& command, SDL_Texture* texture) {
  // Only a picture of the resources has a map (a canvas being painted changes all the time,
  // and mapping it at each change would cost more than it saves); it holds for one version.
  const TextureCoverage* coverage = command.texture->coverage.get();
  if (coverage && coverage->version() != command.texture->version) coverage = nullptr;
  const std::vector<DrawVertex>& v = command.vertices;  // AddQuad's order: 0 1 2, 0 2 3
  if (!coverage || v.size() != 6) return false;
  const Vec2 corners[4] = {v[0].position, v[1].position, v[2].position, v[5].position};
  const Rect uv{v[0].uv.x, v[0].uv.y, v[2].uv.x - v[0].uv.x, v[2].uv.y - v[0].uv.y};
  if (!CutQuad(*coverage, command.texture->width, command.texture->height, corners, uv, v[0].color,
               pieces_))
    return false;
  // The pieces do not overlap, so they may go out grouped by how they are drawn, starting with
  // the batch already being gathered (copies of one picture still share their draws).
  struct Way {
    SDL_Texture* texture;
    bool blended;
  };
  Way ways[] = {{batchTexture_, batchBlended_},
                {nullptr, false},
                {nullptr, true},
                {texture, false},
                {texture, true}};
  for (std::size_t i = 0; i < std::size(ways); ++i) {
    const Way way = ways[i];
    if (i > 0 && way.texture == ways[0].texture && way.blended == ways[0].blended) continue;
    for (const QuadPiece& piece : pieces_) {
      if ((piece.textured ? texture : nullptr) != way.texture || piece.opaque == way.blended)
        continue;
      UseBatch(way.texture, way.blended);
      const SDL_Color color = ToSdl(piece.color);
      const Vec2 uvs[4] = {{piece.uv.x, piece.uv.y},
                           {piece.uv.xMax(), piece.uv.y},
                           {piece.uv.xMax(), piece.uv.yMax()},
                           {piece.uv.x, piece.uv.yMax()}};
      for (int corner : {0, 1, 2, 0, 2, 3})
        batch_.push_back({{piece.corners[corner].x, piece.corners[corner].y},
                          color,
                          {uvs[corner].x, uvs[corner].y}});
    }
  }
  return true;
}

void SdlRenderBackend::SetClip(const DrawCommand& command) {
  const SDL_Rect wanted = command.clipped ? ClipRect(command.clip) : SDL_Rect{};
  const bool same = command.clipped == clipped_ && (!clipped_ || SDL_RectEquals(&wanted, &clip_));
  if (same) return;
  Flush();
  clipped_ = command.clipped;
  clip_ = wanted;
  SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
}

void SdlRenderBackend::DrawText(const DrawCommand& command) {
  const TextRun& run = command.text;
  // Render at the size the run will have on the target, so letters stay crisp when scaled.
  const float scale = PixelsPerUnit(run.transform);
  if (scale <= 1e-4f || run.fontSize <= 0) return;
  const float wanted = run.fontSize * scale;
  // Sizes above 24 px snap to steps of 4 so a scale animation does not render every size.
  const int pixelSize = std::clamp(wanted <= 24 ? static_cast<int>(std::lround(wanted))
                                                : static_cast<int>(std::lround(wanted / 4)) * 4,
                                   4, 400);
  const float drawnScale =
      wanted / static_cast<float>(pixelSize);  // rendered pixels -> target pixels
  const int wrap = run.box.width > 0 && !run.shrinkToFit
                       ? static_cast<int>(run.box.width * scale / drawnScale)
                       : 0;
  const int column = static_cast<int>(run.align) % 3;
  const SdlText::Rendered* rendered = text_.Get(run.utf8, pixelSize, run.bold, wrap, column);
  if (!rendered) return;
  const float toText = drawnScale / scale;  // rendered pixels -> text units
  Vec2 size{static_cast<float>(rendered->width) * toText,
            static_cast<float>(rendered->height) * toText};
  if (run.shrinkToFit && size.x > 0 && size.y > 0) {
    const float fit = std::min({1.0f, run.box.width / size.x, run.box.height / size.y});
    if (fit > 0) size = size * fit;
  }
  const Vec2 at = Align(run.align, run.box, size);
  const Vec2 local[4] = {at, {at.x + size.x, at.y}, at + size, {at.x, at.y + size.y}};
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  UseBatch(rendered->texture, true);
  const SDL_Color color = ToSdl(command.color);
  for (int i : {0, 1, 2, 0, 2, 3}) {
    const Vec3 p = run.transform.Apply(local[i]);
    batch_.push_back({{p.x, p.y}, color, {uv[i].x, uv[i].y}});
  }
}

void SdlRenderBackend::DrawView(const RenderView& view) {
  SDL_Texture* target = view.target ? textures_.Get(view.target) : nullptr;
  if (view.target && !target) return;  // logged by the texture cache
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  if (view.clear) {
    const SDL_Color c = ToSdl(view.clearColor);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
  }
  for (const DrawCommand& command : view.list.commands()) {
    SetClip(command);
    if (command.kind == DrawCommand::Kind::Text) {
      DrawText(command);
      continue;
    }
    SDL_Texture* texture = command.texture ? textures_.Get(command.texture) : nullptr;
    if (command.texture && !texture) continue;  // a texture that cannot be shown is left out
    if (texture && command.quad && DrawInPieces(command, texture)) continue;
    UseBatch(texture, true);
    for (const DrawVertex& v : command.vertices) batch_.push_back(ToSdl(v, ToSdl(v.color)));
  }
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderBackend::RequestScreenshot(std::string path, ScreenshotDone done) {
  screenshotPath_ = std::move(path);
  screenshotDone_ = std::move(done);
}

void SdlRenderBackend::SaveScreenshot() {
  const std::string path = std::exchange(screenshotPath_, {});
  const ScreenshotDone done = std::exchange(screenshotDone_, {});
  int w = 0, h = 0;
  OutputSize(w, h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // Encoded in memory and written with every step checked: SDL_image's own file writer does not
  // notice a write that fails (a full disk, a file-size limit), and would leave an empty file.
  SdlMemoryWriter png;
  std::string failure;
  if (!surface || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                       surface->pitch) != 0)
    failure = std::string("cannot read the frame: ") + SDL_GetError();
  else if (!png.stream() || IMG_SavePNG_RW(surface, png.stream(), 0) != 0)
    failure = std::string("cannot encode the frame: ") + SDL_GetError();
  else {
    const std::vector<std::uint8_t> bytes = png.TakeBytes();
    WriteFileInPlace(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), failure);
  }
  if (surface) SDL_FreeSurface(surface);
  if (failure.empty())
    Log::Info("screenshot saved to " + path);
  else
    Log::Error("cannot save the screenshot " + path + ": " + failure);
  if (done) done(failure);
}

void SdlRenderBackend::Present() {
  // Read before presenting: after the swap the back buffer holds nothing reliable.
  if (!screenshotPath_.empty()) SaveScreenshot();
  SDL_RenderPresent(renderer_);
  drawCallsLastFrame_ = drawCalls_;
  drawCalls_ = 0;
  textures_.Prune();
  text_.EndFrame();
}

bool SdlRenderBackend::ReadPixels(Texture& target) {
  if (!target.renderTarget) return false;  // its pixels are the truth already
  target.pixels.assign(
      static_cast<std::size_t>(std::max(target.width, 0)) * std::max(target.height, 0) * 4, 0);
  ++target.version;
  SDL_Texture* gpu = textures_.Find(target);
  if (!gpu) return true;  // never drawn into: it is still transparent
  SDL_SetRenderTarget(renderer_, gpu);
  const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                       target.pixels.data(), target.width * 4) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  if (!ok)
    Log::Error(std::string("cannot read back the render target \"") + target.name +
               "\": " + SDL_GetError());
  return ok;
}

}  // namespace engine
