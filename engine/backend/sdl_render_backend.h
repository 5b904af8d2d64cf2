#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/backend/sdl_scaled_copies.h"
#include "engine/backend/sdl_text.h"
#include "engine/backend/sdl_textures.h"
#include "engine/backend/sdl_video.h"
#include "engine/render/quad_pieces.h"
#include "engine/render/render_backend.h"

namespace engine {

/// Draws draw lists with SDL_RenderGeometry: consecutive triangle commands with the same texture
/// and clip go out as one call; text runs come from SdlText. Owns the window and renderer.
///
/// A frame may draw only the rectangles of the screen that changed. With a GPU renderer the
/// screen is then kept in a texture of its size, copied to the window at each present (a frame
/// drawn whole goes straight to the window); SDL's software renderer draws on the window's own
/// surface, which keeps it, and sends only the rectangles drawn again to the window.
class SdlRenderBackend : public RenderBackend {
 public:
  explicit SdlRenderBackend(std::unique_ptr<SdlVideo> video);
  ~SdlRenderBackend() override;

  std::string Name() const override { return _video->driverName(); }
  void DrawView(const RenderView& view) override;
  void Present() override;
  bool ReadPixels(Texture& target) override;
  void RequestScreenshot(std::string path, ScreenshotDone done) override;
  void Prepare(const TexturePtr& texture) override { _textures.Get(texture); }
  bool KeepsScreen() const override { return true; }
  /// On the software renderer drawing parts of the screen costs no more than their pixels.
  float WholeFrameShare() const override { return _software ? 1.0f : 0.6f; }
  void LimitScreenTo(std::span<const Rect> areas) override;
  Rect Bounds(const DrawCommand& command) override;

  SdlVideo& video() const { return *_video; }
  /// Draw calls made for the last frame (batching shows here).
  int drawCallsLastFrame() const { return _drawCallsLastFrame; }
  /// Pixels of the screen in pixels.
  void OutputSize(int& width, int& height) const;

 private:
  void WarmPipelines();
  void Flush();
  /// Makes the batch being gathered one of this texture and blending, flushing another.
  void UseBatch(SDL_Texture* texture, bool blended);
  /// On the software renderer, draws an upright quad of one tint that scales its picture from a
  /// copy stretched once to its size; false when it is no such quad.
  bool CopyScaled(const DrawCommand& command, SDL_Texture* texture);
  /// A quad drawn over more than this many times its target's pixels is cut to what reaches
  /// the target instead of being stretched whole.
  static constexpr long kCropShare = 2;
  /// Draws a picture's quad as the pieces its cells allow; false when it is drawn whole.
  bool DrawInPieces(const DrawCommand& command, SDL_Texture* texture);
  /// Where a text run's picture goes on the target; none when it shows nothing.
  const SdlText::Rendered* LayOutText(const DrawCommand& command, Vec2 corners[4]);
  void DrawText(const DrawCommand& command);
  /// The command's clip within the area being drawn again; false when nothing of it is left.
  bool SetClip(const DrawCommand& command);
  /// The texture the screen is drawn into and kept in, made (again) at the screen's size.
  SDL_Texture* KeptScreen();
  /// Draws a view's commands, only inside `area` when one is given.
  void DrawCommands(const RenderView& view, const SDL_Rect* area);
  /// Sets the pixels of the area (none: the whole target) to the colour, unblended.
  void Fill(const SDL_Rect* area, SDL_Color color);
  void SaveScreenshot();

  std::unique_ptr<SdlVideo> _video;
  SDL_Renderer* _renderer;
  // SDL's own software renderer draws on the window's surface, which keeps the screen; pictures
  // go out whole (their pieces would only add seams and triangles there).
  bool _software;
  void (*_finishFrames)();  // headless on GL: waits for each frame to be drawn
  SdlTextures _textures;
  SdlText _text;
  SdlScaledCopies _scaled;

  // The batch being gathered.
  std::vector<SDL_Vertex> _batch;
  SDL_Texture* _batchTexture = nullptr;
  bool _batchBlended = true;
  std::vector<QuadPiece> _pieces;
  bool _clipped = false;
  SDL_Rect _clip{};
  const SDL_Rect* _limit = nullptr;  // the area being drawn again, while one is

  // The screen as the last frame left it, and the areas the next frame draws again (none: all).
  SDL_Texture* _screen = nullptr;
  int _screenWidth = 0, _screenHeight = 0;
  std::vector<SDL_Rect> _areas;
  bool _screenStarted = false;     // the frame has begun drawing on the screen
  bool _intoKept = false;          // this frame draws the screen into the texture
  bool _targetsThisFrame = false;  // this frame draws into pictures of the game's own
  bool _keptValid = false;         // the texture holds the screen as the window shows it
  int _drawCalls = 0;
  int _drawCallsLastFrame = 0;
  std::string _screenshotPath;
  ScreenshotDone _screenshotDone;
};

}  // namespace engine
