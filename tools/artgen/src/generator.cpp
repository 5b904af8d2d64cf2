#include "tools/artgen/src/generator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "tools/artgen/src/log.h"
#include "tools/artgen/src/render.h"

namespace artgen {

namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kTextFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool MakeParentFolder(const std::filesystem::path& file) {
  std::error_code error;
  // create_directories also returns false when the folder already exists, so success is judged by
  // the error code. Tasks running side by side may ask for the same folder.
  std::filesystem::create_directories(file.parent_path(), error);
  return !error;
}

// "<name>.slice" beside a nine-sliced picture: its border in pixels, left, bottom, right, top.
bool WriteSliceBorder(const PictureJob& job, const std::filesystem::path& out) {
  std::filesystem::path file = out / job.files.front();
  file.replace_extension(".slice");
  std::ofstream slice(file);
  const int b = job.sliceBorder;
  slice << b << ' ' << b << ' ' << b << ' ' << b << '\n';
  // Flushing pushes the buffered text out here; the stream also tests false if opening or writing
  // failed earlier.
  if (slice.flush()) return true;
  LogError("cannot write " + file.string());
  return false;
}

bool WritePicture(const PictureJob& job, const SpriteLibrary& sprites,
                  const std::filesystem::path& out) {
  if (job.vector) {
    const std::filesystem::path file = out / job.files.front();
    if (MakeParentFolder(file) && WriteSvg(job, file.string())) return true;
    LogError("cannot write " + file.string());
    return false;
  }
  Surface picture = RenderPicture(job, sprites);
  int pieceW = job.width / job.cutCols, pieceH = job.height / job.cutRows;
  for (size_t i = 0; i < job.files.size(); ++i) {
    std::filesystem::path file = out / job.files[i];
    int row = static_cast<int>(i) / job.cutCols, col = static_cast<int>(i) % job.cutCols;
    bool whole = job.files.size() == 1 || (job.keepsWhole && i + 1 == job.files.size());
    Surface piece =
        whole ? Surface() : CopyRegion(picture, col * pieceW, row * pieceH, pieceW, pieceH);
    if (!MakeParentFolder(file) || !WritePng(whole ? picture : piece, file.string())) {
      LogError("cannot write " + file.string());
      return false;
    }
  }
  return job.sliceBorder <= 0 || WriteSliceBorder(job, out);
}

bool WriteSound(const SoundJob& job, const std::filesystem::path& out) {
  auto samples = Synthesize(job);
  // An empty sample list also counts as silent, because all_of is true for an empty range.
  if (std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; })) {
    LogError(job.where + ": the sound is silent");
    return false;
  }
  std::filesystem::path file = out / job.file;
  if (!MakeParentFolder(file) || !WriteWav(samples, file.string())) {
    LogError("cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace

GenerateResult Generate(const Manifest& manifest, const std::string& outputFolder, int threads) {
  SpriteLibrary sprites(kEmojiFont, kTextFont);
  for (const auto& job : manifest.pictures) {
    for (const auto& layer : job.layers) {
      if (layer.kind == LayerKind::Glyph || layer.kind == LayerKind::Text)
        sprites.Prepare(layer.source);
    }
  }

  // One task per picture and per sound; the slowest (largest) first keeps the threads busy.
  // Each task returns how many files it wrote, 0 when it failed.
  std::vector<std::function<int()>> tasks;
  std::vector<long> weights;
  const std::filesystem::path out(outputFolder);
  for (const auto& job : manifest.pictures) {
    tasks.emplace_back([&job, &sprites, out] {
      return WritePicture(job, sprites, out) ? static_cast<int>(job.files.size()) : 0;
    });
    weights.push_back(static_cast<long>(job.width) * job.height *
                      static_cast<long>(job.layers.size()));
  }
  for (const auto& job : manifest.sounds) {
    tasks.emplace_back([&job, out] { return WriteSound(job, out) ? 1 : 0; });
    weights.push_back(static_cast<long>(job.seconds * 2e6));
  }
  std::vector<size_t> order(tasks.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return weights[a] > weights[b]; });

  std::atomic<size_t> next{0};
  std::atomic<int> failures{0}, written{0};
  auto worker = [&] {
    for (size_t i = next++; i < order.size(); i = next++) {
      int files = tasks[order[i]]();
      written += files;
      if (files == 0) ++failures;
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(worker);
  worker();
  for (auto& thread : pool) thread.join();

  int spokenFailures = 0;
  const int spoken = SpeakWords(manifest.speech, outputFolder, threads, spokenFailures);
  return {written.load() + spoken, failures.load() + spokenFailures};
}

}  // namespace artgen
