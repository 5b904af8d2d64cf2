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
    : _video(std::move(video)),
      _renderer(_video->renderer()),
      _software(_video->software()),
      _finishFrames(_video->headless() && !_software
                        ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))
                        : nullptr),
      _textures(_renderer),
      _text(_renderer),
      _scaled(_renderer) {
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
  SDL_RenderGeometry(_renderer, nullptr, triangle, 3, nullptr, 0);
  SDL_RenderFlush(_renderer);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
}

SdlRenderBackend::~SdlRenderBackend() {
  if (_screen) SDL_DestroyTexture(_screen);
}

void SdlRenderBackend::OutputSize(int& width, int& height) const {
  if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) width = height = 0;
}

void SdlRenderBackend::Flush() {
  if (_batch.empty()) return;
  // Textures and plain colour blend; an opaque batch turns that off for its own draw only.
  const auto blend = [this](SDL_BlendMode mode) {
    return _batchTexture ? SDL_SetTextureBlendMode(_batchTexture, mode)
                         : SDL_SetRenderDrawBlendMode(_renderer, mode);
  };
  if (!_batchBlended) blend(SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(_renderer, _batchTexture, _batch.data(), static_cast<int>(_batch.size()),
                     nullptr, 0);
  if (!_batchBlended) blend(SDL_BLENDMODE_BLEND);
  ++_drawCalls;
  _batch.clear();
}

void SdlRenderBackend::UseBatch(SDL_Texture* texture, bool blended) {
  if (texture != _batchTexture || blended != _batchBlended) Flush();
  _batchTexture = texture;
  _batchBlended = blended;
}

bool SdlRenderBackend::CopyScaled(const DrawCommand& command, SDL_Texture* texture) {
  const std::vector<DrawVertex>& v = command.vertices;  // AddQuad's order: 0 1 2, 0 2 3
  if (v.size() != 6) return false;
  const Vec2 a = v[0].position, c = v[2].position;
  const Vec2 uv0 = v[0].uv, uv1 = v[2].uv;
  const Color& tint = v[0].color;
  const bool upright = v[1].position.y == a.y && v[1].position.x == c.x && v[5].position.x == a.x &&
                       v[5].position.y == c.y && c.x > a.x && c.y > a.y;
  if (!upright || !(uv1.x > uv0.x) || !(uv1.y > uv0.y) || !(v[1].color == tint) ||
      !(v[2].color == tint) || !(v[5].color == tint))
    return false;
  const auto w = static_cast<float>(command.texture->width);
  const auto h = static_cast<float>(command.texture->height);
  const auto whole = [](float x) { return static_cast<int>(std::lround(x)); };
  const SDL_Rect part{whole(uv0.x * w), whole(uv0.y * h), whole(uv1.x * w) - whole(uv0.x * w),
                      whole(uv1.y * h) - whole(uv0.y * h)};
  const SDL_Rect drawn{whole(a.x), whole(a.y), whole(c.x) - whole(a.x), whole(c.y) - whole(a.y)};
  if (part.w <= 0 || part.h <= 0 || (drawn.w == part.w && drawn.h == part.h)) return false;
  Flush();
  const SDL_Color color = ToSdl(tint);
  int targetW = 0, targetH = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(_renderer))
    SDL_QueryTexture(target, nullptr, nullptr, &targetW, &targetH);
  else
    OutputSize(targetW, targetH);
  if (static_cast<long>(drawn.w) * drawn.h > kCropShare * targetW * targetH) {
    // Mostly off the target (a page zoomed into the magnifier): only the texels that reach it
    // are stretched, whole texels so the picture keeps its place.
    const double toSource = static_cast<double>(part.w) / drawn.w;
    const double toSourceY = static_cast<double>(part.h) / drawn.h;
    const int x0 = std::max(part.x, part.x + static_cast<int>(std::floor(-drawn.x * toSource)) - 1);
    const int y0 =
        std::max(part.y, part.y + static_cast<int>(std::floor(-drawn.y * toSourceY)) - 1);
    const int x1 = std::min(
        part.x + part.w, part.x + static_cast<int>(std::ceil((targetW - drawn.x) * toSource)) + 1);
    const int y1 = std::min(
        part.y + part.h, part.y + static_cast<int>(std::ceil((targetH - drawn.y) * toSourceY)) + 1);
    if (x1 <= x0 || y1 <= y0) return true;  // nothing of it on the target
    const SDL_Rect crop{x0, y0, x1 - x0, y1 - y0};
    const SDL_FRect at{static_cast<float>(drawn.x + (x0 - part.x) / toSource),
                       static_cast<float>(drawn.y + (y0 - part.y) / toSourceY),
                       static_cast<float>(crop.w / toSource),
                       static_cast<float>(crop.h / toSourceY)};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(_renderer, texture, &crop, &at);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++_drawCalls;
    return true;
  }
  // No copies in a frame that also draws into pictures of the game's own: with the magnifier
  // shown they left it blank on SDL's software renderer (not understood yet).
  if (_targetsThisFrame) return false;
  SDL_Texture* copy = _scaled.Get(texture, command.textureVersion, part, drawn.w, drawn.h);
  if (!copy) return false;
  SDL_SetTextureColorMod(copy, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(copy, color.a);
  SDL_RenderCopy(_renderer, copy, nullptr, &drawn);
  ++_drawCalls;
  return true;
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
               _pieces))
    return false;
  // The pieces do not overlap, so they may go out grouped by how they are drawn, starting with
  // the batch already being gathered (copies of one picture still share their draws).
  struct Way {
    SDL_Texture* texture;
    bool blended;
  };
  Way ways[] = {{_batchTexture, _batchBlended},
                {nullptr, false},
                {nullptr, true},
                {texture, false},
                {texture, true}};
  for (std::size_t i = 0; i < std::size(ways); ++i) {
    const Way way = ways[i];
    if (i > 0 && way.texture == ways[0].texture && way.blended == ways[0].blended) continue;
    for (const QuadPiece& piece : _pieces) {
      if ((piece.textured ? texture : nullptr) != way.texture || piece.opaque == way.blended)
        continue;
      UseBatch(way.texture, way.blended);
      const SDL_Color color = ToSdl(piece.color);
      const Vec2 uvs[4] = {{piece.uv.x, piece.uv.y},
                           {piece.uv.xMax(), piece.uv.y},
                           {piece.uv.xMax(), piece.uv.yMax()},
                           {piece.uv.x, piece.uv.yMax()}};
      for (int corner : {0, 1, 2, 0, 2, 3})
        _batch.push_back({{piece.corners[corner].x, piece.corners[corner].y},
                          color,
                          {uvs[corner].x, uvs[corner].y}});
    }
  }
  return true;
}

bool SdlRenderBackend::SetClip(const DrawCommand& command) {
  SDL_Rect wanted = command.clipped ? ClipRect(command.clip) : SDL_Rect{};
  bool clipped = command.clipped;
  if (_limit) {
    // Inside the area being drawn again.
    if (clipped && !SDL_IntersectRect(&wanted, _limit, &wanted)) return false;
    if (!clipped) wanted = *_limit;
    clipped = true;
  }
  const bool same = clipped == _clipped && (!_clipped || SDL_RectEquals(&wanted, &_clip));
  if (same) return true;
  Flush();
  _clipped = clipped;
  _clip = wanted;
  SDL_RenderSetClipRect(_renderer, _clipped ? &_clip : nullptr);
  return true;
}

const SdlText::Rendered* SdlRenderBackend::LayOutText(const DrawCommand& command, Vec2 corners[4]) {
  const TextRun& run = command.text;
  // Render at the size the run will have on the target, so letters stay crisp when scaled.
  const float scale = PixelsPerUnit(run.transform);
  if (scale <= 1e-4f || run.fontSize <= 0) return nullptr;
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
  const SdlText::Rendered* rendered = _text.Get(run.utf8, pixelSize, run.bold, wrap, column);
  if (!rendered) return nullptr;
  const float toText = drawnScale / scale;  // rendered pixels -> text units
  Vec2 size{static_cast<float>(rendered->width) * toText,
            static_cast<float>(rendered->height) * toText};
  if (run.shrinkToFit && size.x > 0 && size.y > 0) {
    const float fit = std::min({1.0f, run.box.width / size.x, run.box.height / size.y});
    if (fit > 0) size = size * fit;
  }
  const Vec2 at = Align(run.align, run.box, size);
  const Vec2 local[4] = {at, {at.x + size.x, at.y}, at + size, {at.x, at.y + size.y}};
  for (int i = 0; i < 4; ++i) corners[i] = run.transform.Apply(local[i]).xy();
  return rendered;
}

void SdlRenderBackend::DrawText(const DrawCommand& command) {
  Vec2 corners[4];
  const SdlText::Rendered* rendered = LayOutText(command, corners);
  if (!rendered) return;
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  UseBatch(rendered->texture, true);
  const SDL_Color color = ToSdl(command.color);
  for (int i : {0, 1, 2, 0, 2, 3})
    _batch.push_back({{corners[i].x, corners[i].y}, color, {uv[i].x, uv[i].y}});
}

Rect SdlRenderBackend::Bounds(const DrawCommand& command) {
  if (command.kind != DrawCommand::Kind::Text) return RenderBackend::Bounds(command);
  Vec2 corners[4];
  if (!LayOutText(command, corners)) return {};
  return BoundsOfPoints(corners);
}

SDL_Texture* SdlRenderBackend::KeptScreen() {
  int w = 0, h = 0;
  OutputSize(w, h);
  if (_screen && (w != _screenWidth || h != _screenHeight)) {
    SDL_DestroyTexture(_screen);
    _screen = nullptr;
  }
  if (!_screen) {
    _screen =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!_screen) {
      Log::Error(std::string("cannot keep the screen in a texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(_screen, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_screen, SDL_ScaleModeNearest);
    _screenWidth = w;
    _screenHeight = h;
    _keptValid = false;
  }
  if (!_keptValid) _areas.clear();  // it holds nothing yet: all of it is drawn
  return _screen;
}

void SdlRenderBackend::LimitScreenTo(std::span<const Rect> areas) {
  _areas.clear();
  for (const Rect& r : areas)
    _areas.push_back({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                      static_cast<int>(r.height)});
  if (_software) return;  // the window's own surface keeps the screen
  // A frame drawn whole goes straight to the window; only frames that draw parts of the screen
  // need it kept, and the first of them after a whole one draws all of it into the texture.
  _intoKept = !_areas.empty();
  if (!_keptValid) _areas.clear();
}

void SdlRenderBackend::Fill(const SDL_Rect* area, SDL_Color color) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(_renderer, area);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::DrawCommands(const RenderView& view, const SDL_Rect* area) {
  _limit = area;
  _clipped = area != nullptr;
  _clip = area ? *area : SDL_Rect{};
  SDL_RenderSetClipRect(_renderer, area);
  if (view.clear) {
    const SDL_Color c = ToSdl(view.clearColor);
    if (area) {
      Fill(area, c);
    } else {
      SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
      SDL_RenderClear(_renderer);
    }
  }
  for (const DrawCommand& command : view.list.commands()) {
    if (area && command.kind == DrawCommand::Kind::Triangles) {
      // Left out where it cannot touch the area; the clip cuts the rest.
      const SDL_Rect box = ClipRect(RenderBackend::Bounds(command));
      if (!SDL_HasIntersection(&box, area)) continue;
    }
    if (!SetClip(command)) continue;
    if (command.kind == DrawCommand::Kind::Text) {
      DrawText(command);
      continue;
    }
    SDL_Texture* texture = command.texture ? _textures.Get(command.texture) : nullptr;
    if (command.texture && !texture) continue;  // a texture that cannot be shown is left out
    if (texture && command.quad && _software && CopyScaled(command, texture)) continue;
    if (texture && command.quad && !_software && DrawInPieces(command, texture)) continue;
    UseBatch(texture, true);
    for (const DrawVertex& v : command.vertices) _batch.push_back(ToSdl(v, ToSdl(v.color)));
  }
  Flush();
  _limit = nullptr;
}

void SdlRenderBackend::DrawView(const RenderView& view) {
  SDL_Texture* target = nullptr;
  if (view.target) {
    _targetsThisFrame = true;
    target = _textures.Get(view.target);
    if (!target) return;  // logged by the texture cache
  } else if (_intoKept) {
    target = KeptScreen();
    if (!target) _areas.clear();  // logged there; the window is drawn whole
  }
  SDL_SetRenderTarget(_renderer, target);
  if (!view.target && !_screenStarted) {
    // The frame starts from black wherever it draws, as a whole frame starts from a cleared
    // screen: what is drawn again shows exactly what a whole frame would.
    _screenStarted = true;
    if (!view.clear && _areas.empty()) {
      SDL_RenderSetClipRect(_renderer, nullptr);
      SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
      SDL_RenderClear(_renderer);
    }
    if (!view.clear)
      for (const SDL_Rect& area : _areas) Fill(&area, {0, 0, 0, 255});
  }
  if (view.target || _areas.empty()) {
    DrawCommands(view, nullptr);
  } else {
    for (const SDL_Rect& area : _areas) DrawCommands(view, &area);
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
  _clipped = false;
  SDL_SetRenderTarget(_renderer, nullptr);
}

void SdlRenderBackend::RequestScreenshot(std::string path, ScreenshotDone done) {
  _screenshotPath = std::move(path);
  _screenshotDone = std::move(done);
}

void SdlRenderBackend::SaveScreenshot() {
  const std::string path = std::exchange(_screenshotPath, {});
  const ScreenshotDone done = std::exchange(_screenshotDone, {});
  int w = 0, h = 0;
  OutputSize(w, h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // Encoded in memory and written with every step checked: SDL_image's own file writer does not
  // notice a write that fails (a full disk, a file-size limit), and would leave an empty file.
  SdlMemoryWriter png;
  std::string failure;
  if (!surface || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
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
  // The screen kept in its texture goes out whole: after a swap the back buffer holds nothing
  // reliable.
  if (_screenStarted && !_software) {
    const bool kept = _intoKept && _screen;
    if (kept) {
      SDL_SetRenderTarget(_renderer, nullptr);
      SDL_RenderCopy(_renderer, _screen, nullptr, nullptr);
    }
    _keptValid = kept;
  }
  // Read before presenting: after the swap the back buffer holds nothing reliable.
  if (!_screenshotPath.empty()) SaveScreenshot();
  if (_software) {
    // Only the parts drawn again go to the window.
    SDL_RenderFlush(_renderer);
    if (_areas.empty())
      SDL_UpdateWindowSurface(_video->window());
    else
      SDL_UpdateWindowSurfaceRects(_video->window(), _areas.data(),
                                   static_cast<int>(_areas.size()));
  } else {
    SDL_RenderPresent(_renderer);
    // Nothing paces a headless run: a software GL driver would queue frame after frame behind
    // it (over a gigabyte in a thousand frames), and a quit would wait for all of them.
    if (_finishFrames) _finishFrames();
  }
  _screenStarted = false;
  _targetsThisFrame = false;
  _intoKept = false;
  _areas.clear();
  _drawCallsLastFrame = _drawCalls;
  _drawCalls = 0;
  _textures.Prune();
  _scaled.EndFrame();
  _text.EndFrame();
}

bool SdlRenderBackend::ReadPixels(Texture& target) {
  if (!target.renderTarget) return false;  // its pixels are the truth already
  target.pixels.assign(
      static_cast<std::size_t>(std::max(target.width, 0)) * std::max(target.height, 0) * 4, 0);
  ++target.version;
  SDL_Texture* gpu = _textures.Find(target);
  if (!gpu) return true;  // never drawn into: it is still transparent
  SDL_SetRenderTarget(_renderer, gpu);
  const bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                       target.pixels.data(), target.width * 4) == 0;
  SDL_SetRenderTarget(_renderer, nullptr);
  if (!ok)
    Log::Error(std::string("cannot read back the render target \"") + target.name +
               "\": " + SDL_GetError());
  return ok;
}

}  // namespace engine
