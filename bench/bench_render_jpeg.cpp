// Saving a drawing: read a 1280 x 768 render target back from the GPU and encode it as a
// quality-100 JPEG, and the drawing section's full save: read-back, a 4:4:4 JPEG and the atomic
// write. Headless, on the offscreen driver.
#include <filesystem>
#include <memory>
#include <string_view>

#include "bench/bench_render_scene.h"
#include "engine/backend/platform.h"
#include "engine/io/atomic_file.h"
#include "engine/io/image_codec.h"
#include "engine/io/jpeg_codec.h"
#include "engine/render/render_system.h"

int main() {
  engine::World world;
  engine::PlatformOptions options;
  options.display = engine::DisplayMode::Headless;
  const engine::Platform platform = engine::SetUpPlatform(world, options);
  if (!platform.sdl) {
    std::printf("bench: render_jpeg_save skipped: no accelerated renderer\n");
    return 0;
  }
  engine::InstallTweens(world);
  auto target = engine::Texture::CreateRenderTarget("drawing", 1280, 768);
  world.RegisterScene("Heavy", [&](engine::World& w) { bench_render::BuildHeavyScene(w, target); });
  world.LoadSceneNow("Heavy");
  world.Step(1.0f / 60);

  std::size_t bytes = 0;
  const auto read = bench_render::TimeFrames([&] { engine::ReadPixels(*target); }, 3, 30);
  const auto encode =
      bench_render::TimeFrames([&] { bytes = engine::EncodeToJPG(*target, 100).size(); }, 3, 30);
  const auto both = bench_render::TimeFrames(
      [&] {
        engine::ReadPixels(*target);
        bytes = engine::EncodeToJPG(*target, 100).size();
      },
      3, 30);
  bench_render::Report("render_target_readback_1280x768", read.median, "ms");
  bench_render::Report("render_jpeg_encode_q100_1280x768", encode.median, "ms");
  bench_render::Report("render_jpeg_save_1280x768", both.median, "ms");
  bench_render::Report("render_jpeg_size_q100", static_cast<double>(bytes) / 1024, "KiB");

  // The drawing section's save: read-back, full-colour (4:4:4) encode and the atomic write.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "pg_bench_save.jpg";
  const auto save = bench_render::TimeFrames(
      [&] {
        engine::ReadPixels(*target);
        const auto jpeg = engine::EncodeJpeg444(*target, 100);
        bytes = jpeg.size();
        engine::WriteFileAtomically(
            file, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
      },
      3, 30);
  std::filesystem::remove(file);
  bench_render::Report("drawing_save_444_q100_1280x768", save.median, "ms");
  bench_render::Report("drawing_save_444_size", static_cast<double>(bytes) / 1024, "KiB");
  return 0;
}
