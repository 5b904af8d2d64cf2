#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/backend/sdl_text.h"
#include "engine/backend/sdl_textures.h"
#include "engine/backend/sdl_video.h"
#include "engine/render/quad_pieces.h"
#include "engine/render/render_backend.h"

namespace engine {

/// Draws draw lists with SDL_RenderGeometry: consecutive triangle commands with the same texture
/// and clip go out as one call; text runs come from SdlText. Owns the window and renderer.
class SdlRenderBackend : public RenderBackend {
 public:
  explicit SdlRenderBackend(std::unique_ptr<SdlVideo> video);
  ~SdlRenderBackend() override;

  std::string Name() const override { return video_->driverName(); }
  void DrawView(const RenderView& view) override;
  void Present() override;
  bool ReadPixels(Texture& target) override;
  void RequestScreenshot(std::string path, ScreenshotDone done) override;
  void Prepare(const TexturePtr& texture) override { textures_.Get(texture); }

  SdlVideo& video() const { return *video_; }
  /// Draw calls made for the last frame (batching shows here).
  int drawCallsLastFrame() const { return drawCallsLastFrame_; }
  /// Pixels of the screen in pixels.
  void OutputSize(int& width, int& height) const;

 private:
  void WarmPipelines();
  void Flush();
  /// Makes the batch being gathered one of this texture and blending, flushing another.
  void UseBatch(SDL_Texture* texture, bool blended);
  /// Draws a picture's quad as the pieces its cells allow; false when it is drawn whole.
  bool DrawInPieces(const DrawCommand& command, SDL_Texture* texture);
  void DrawText(const DrawCommand& command);
  void SetClip(const DrawCommand& command);
  void SaveScreenshot();

  std::unique_ptr<SdlVideo> video_;
  SDL_Renderer* renderer_;
  SdlTextures textures_;
  SdlText text_;

  // The batch being gathered.
  std::vector<SDL_Vertex> batch_;
  SDL_Texture* batchTexture_ = nullptr;
  bool batchBlended_ = true;
  std::vector<QuadPiece> pieces_;
  bool clipped_ = false;
  SDL_Rect clip_{};
  int drawCalls_ = 0;
  int drawCallsLastFrame_ = 0;
  std::string screenshotPath_;
  ScreenshotDone screenshotDone_;
};

}  // namespace engine
