#include "engine/backend/platform.h"

#include <memory>

#include "engine/backend/program_folder.h"
#include "engine/backend/sdl_events.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/backend/sdl_render_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/recording_renderer.h"
#include "engine/render/render_system.h"

namespace engine {

bool Platform::QuitRequested() const {
  return events && events->quitRequested();
}

Platform SetUpPlatform(World& world, const PlatformOptions& options) {
  Platform platform;
  auto& screen = world.Add(std::make_unique<Screen>());
  screen.width = options.width;
  screen.height = options.height;
  const ImageCodec& codec = world.Add<ImageCodec>(std::make_unique<SdlImageCodec>());
  world.Add(std::make_unique<Resources>(
      options.resourceDir.empty() ? DefaultResourceFolder() : options.resourceDir, &codec));

  std::unique_ptr<SdlVideo> video;
  if (options.display != DisplayMode::Recording) {
    SdlVideo::Options videoOptions;
    videoOptions.headless = options.display == DisplayMode::Headless;
    videoOptions.width = options.width;
    videoOptions.height = options.height;
    videoOptions.sizeAsked = options.windowSizeAsked;
    videoOptions.vsync = options.vsync;
    videoOptions.remembered = options.window;
    video = SdlVideo::Create(videoOptions);
    if (!video) Log::Error("drawing nothing: falling back to the recording renderer");
  }
  if (!video) {
    platform.render =
        &world.Add(std::make_unique<RenderSystem>(std::make_unique<RecordingRenderer>()));
    return platform;
  }
  auto backend = std::make_unique<SdlRenderBackend>(std::move(video));
  platform.sdl = backend.get();
  platform.render = &world.Add(std::make_unique<RenderSystem>(std::move(backend)));
  // Pictures decoded ahead for a coming scene go to the GPU before its first frame. Only called
  // inside a frame, when the renderer is there.
  world.Get<Resources>()->OnPrefetched(
      [render = platform.render](const TexturePtr& texture) { render->Warm(texture); });
  // Added after the renderer so it goes first when the world ends: it points into it.
  platform.events = &world.Add(std::make_unique<SdlEvents>(*platform.sdl, *platform.render));
  platform.events->UpdateScreen(world);
  return platform;
}

}  // namespace engine
