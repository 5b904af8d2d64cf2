#include "engine/io/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/backend/sdl_image_codec.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/texture_coverage.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest()
      : _root(fs::path(::testing::TempDir()) / ("pg_resources_" + std::to_string(::getpid()))) {
    fs::create_directories(_root / "Feedback");
    Write("Feedback/star.png",
          _codec.EncodePng(*engine::Texture::Create("s", 40, 20, engine::Color::White())));
    Write("Photos/beach.jpg",
          _codec.EncodeJpeg(*engine::Texture::Create("b", 8, 8, engine::Color::Black()), 90));
    Write("Broken/bad.png", {1, 2, 3, 4});
  }
  void WriteText(const std::string& relative, const std::string& text) {
    Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  ~ResourcesTest() override { fs::remove_all(_root); }

  void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories((_root / relative).parent_path());
    std::ofstream out(_root / relative, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  engine::SdlImageCodec _codec;
  fs::path _root;
};

TEST_F(ResourcesTest, LoadsASpriteByPathWithCentrePivotAndHundredPixelsPerUnit) {
  Resources resources(_root, &_codec);
  const auto star = resources.GetSprite("Feedback/star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->name, "star");
  EXPECT_EQ(star->pivot, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(star->pixelsPerUnit, 100);
  EXPECT_EQ(star->size(), (engine::Vec2{0.4f, 0.2f}));
  EXPECT_EQ(star->texture->pixels.size(), 40u * 20 * 4);
  // A JPEG is found when there is no PNG of that name.
  EXPECT_NE(resources.GetTexture("Photos/beach"), nullptr);
}

TEST_F(ResourcesTest, SpritesAndTexturesAreCachedByPath) {
  Resources resources(_root, &_codec);
  const auto first = resources.GetSprite("Feedback/star");
  fs::remove(_root / "Feedback/star.png");  // no second read
  EXPECT_EQ(resources.GetSprite("Feedback/star"), first);
  EXPECT_EQ(resources.GetTexture("Feedback/star"), first->texture);
}

TEST_F(ResourcesTest, MissingOrBrokenPicturesGiveNothingAndOneLogLineEach) {
  engine::LogCapture log;
  Resources resources(_root, &_codec);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(resources.GetSprite("Feedback/nothing"), nullptr);
    EXPECT_EQ(resources.GetTexture("Feedback/nothing"), nullptr);
    EXPECT_EQ(resources.GetSprite("Broken/bad"), nullptr);
    EXPECT_EQ(resources.GetSprite(""), nullptr);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning, "Feedback/nothing"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Broken/bad"), 1);
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(ResourcesTest, LetsGoOfPicturesNobodyHoldsAndReadsThemAgainWhenAsked) {
  Resources resources(_root, &_codec);
  const auto held = resources.GetSprite("Feedback/star");
  std::weak_ptr<engine::Texture> dropped = resources.GetTexture("Photos/beach");
  resources.UnloadUnused();
  EXPECT_EQ(resources.GetSprite("Feedback/star"), held);
  EXPECT_TRUE(dropped.expired());
  EXPECT_NE(resources.GetTexture("Photos/beach"), nullptr);
}

TEST_F(ResourcesTest, StaticLoadUsesTheRunningWorldAndNothingWithoutOne) {
  {
    engine::World world;
    world.Add(std::make_unique<Resources>(_root, &_codec));
    EXPECT_NE(Resources::LoadSprite("Feedback/star"), nullptr);
    world.Get<Resources>()->SetRoot(_root / "Photos");
    engine::LogCapture log;
    EXPECT_EQ(Resources::LoadSprite("Feedback/star"), nullptr);
    EXPECT_NE(Resources::LoadTexture("beach"), nullptr);
  }
  engine::World bare;
  EXPECT_EQ(Resources::LoadSprite("Feedback/star"), nullptr);
}

}  // namespace

namespace {

// Counts decodes and where they ran.
class WatchedCodec : public engine::SdlImageCodec {
 public:
  engine::TexturePtr Decode(std::span<const std::uint8_t> bytes, std::string name) const override {
    std::lock_guard lock(_mutex);
    (std::this_thread::get_id() == _mainThread ? onMain : elsewhere)++;
    return SdlImageCodec::Decode(bytes, std::move(name));
  }
  mutable int onMain = 0, elsewhere = 0;

 private:
  mutable std::mutex _mutex;
  std::thread::id _mainThread = std::this_thread::get_id();
};

}  // namespace

TEST_F(ResourcesTest, AComingSceneFindsItsPicturesDecodedAhead) {
  WatchedCodec watched;
  engine::World world;
  world.RegisterScene("Menu", [](engine::World& w) {
    Resources::LoadTexture("Feedback/star");
    Resources::LoadTexture("Photos/beach");
    w.CreateObject("menu");
  });
  world.RegisterScene("Other", [](engine::World& w) { w.CreateObject("other"); });
  auto& resources = world.Add(std::make_unique<Resources>(_root, &watched));
  resources.DeclareScenePictures("Menu", {"Feedback"});

  // First visit: the declared folder is decoded ahead, the rest in the build.
  world.PrepareScene("Menu");
  world.LoadSceneNow("Menu");
  EXPECT_EQ(watched.elsewhere, 1);
  EXPECT_EQ(watched.onMain, 1);

  // Back again later: what the scene used last time is decoded ahead, nothing in the build.
  world.LoadSceneNow("Other");
  world.PrepareScene("Menu");
  world.LoadSceneNow("Menu");
  EXPECT_EQ(watched.onMain, 1);
  // The photo is decoded ahead again; the star may be too, or may still be cached: the worker
  // that decoded it the first time can still hold it, finishing up, when the menu lets it go.
  EXPECT_GE(watched.elsewhere, 2);
  EXPECT_LE(watched.elsewhere, 3);
  EXPECT_EQ(resources.prefetching(), 0u);
  const auto star = resources.GetTexture("Feedback/star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->name, "star");
  EXPECT_EQ(star->width, 40);
  // Decoded ahead or in the build, a picture comes with its map of cells for the renderer.
  for (const char* path : {"Feedback/star", "Photos/beach"}) {
    const auto picture = resources.GetTexture(path);
    ASSERT_NE(picture->coverage, nullptr) << path;
    EXPECT_EQ(picture->coverage->version(), picture->version) << path;
    EXPECT_EQ(picture->coverage->columns(), (picture->width + 15) / 16) << path;
  }
}

TEST_F(ResourcesTest, PicturesDecodedAheadThatNoSceneTookAreLetGo) {
  engine::World world;
  world.RegisterScene("Empty", [](engine::World& w) { w.CreateObject("empty"); });
  auto& resources = world.Add(std::make_unique<Resources>(_root, &_codec));
  resources.Prefetch({"Feedback/star", "Broken/bad", "Nowhere/none"});
  EXPECT_EQ(resources.prefetching(), 2u) << "a missing file is not looked for twice";
  // A broken picture decoded ahead is still reported when it is asked for.
  EXPECT_EQ(resources.GetTexture("Broken/bad"), nullptr);
  EXPECT_EQ(resources.prefetching(), 1u);
  while (resources.prefetching() > 0) world.LoadSceneNow("Empty");
  EXPECT_EQ(resources.prefetching(), 0u);
}

TEST_F(ResourcesTest, ASliceFileBesideAPictureGivesItsSpriteTheBorders) {
  // The star is 40 x 20 pixels; the border reads left, bottom, right, top.
  const struct {
    const char* text;
    bool kept;
  } cases[] = {
      {"4 3 5 6\n", true}, {"4 3 5", false},     {"4 3 5 x", false},
      {"-1 3 5 6", false}, {"20 3 20 6", false},  // the sides would meet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteText("Feedback/star.slice", c.text);
    engine::LogCapture log;
    Resources resources(_root, &_codec);
    const auto star = resources.GetSprite("Feedback/star");
    ASSERT_NE(star, nullptr) << "a bad slice file never loses the picture";
    const float expected[4] = {4, 3, 5, 6};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(star->border[i], c.kept ? expected[i] : 0) << i;
    EXPECT_EQ(log.Count(LogLevel::Warning, "star.slice"), c.kept ? 0 : 1);
  }
  // Without one the picture is not sliced.
  Resources resources(_root, &_codec);
  const auto beach = resources.GetSprite("Photos/beach");
  ASSERT_NE(beach, nullptr);
  EXPECT_EQ(beach->border[0] + beach->border[1] + beach->border[2] + beach->border[3], 0);
}

TEST_F(ResourcesTest, APictureAskedForAheadOutlivesOneSceneChangeOnly) {
  WatchedCodec watched;
  engine::World world;
  // The scene shows the picture only once it runs, after the change's clean-up.
  world.RegisterScene("Play", [](engine::World& w) { w.CreateObject("play"); });
  world.RegisterScene("Other", [](engine::World& w) { w.CreateObject("other"); });
  auto& resources = world.Add(std::make_unique<Resources>(_root, &watched));
  const auto decodedAhead = [&](const char* path) {
    resources.Prefetch({path});
    while (resources.prefetching() > 0) resources.BeginFrame(world);
  };

  decodedAhead("Photos/beach");
  world.LoadSceneNow("Play");
  EXPECT_NE(resources.GetTexture("Photos/beach"), nullptr);
  EXPECT_EQ(watched.onMain, 0) << "the change let the picture decoded ahead go";

  // One that the coming scene did not take is let go at the change after it.
  decodedAhead("Feedback/star");
  world.LoadSceneNow("Play");
  world.LoadSceneNow("Other");
  EXPECT_NE(resources.GetTexture("Feedback/star"), nullptr);
  EXPECT_EQ(watched.onMain, 1);
}
