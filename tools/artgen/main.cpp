// artgen: makes every picture and sound of the game from the manifests named on its command
// line. Usage: artgen --out <folder> [--check] [--jobs N] <manifest.json>...
//   --check  reads and checks the manifests only, writing nothing.
// Exit codes: 0 done, 1 some file could not be written, 2 bad command line or manifest.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/artgen/src/colouring_pages.h"
#include "tools/artgen/src/difference_pairs.h"
#include "tools/artgen/src/fields.h"
#include "tools/artgen/src/generator.h"
#include "tools/artgen/src/log.h"
#include "tools/artgen/src/manifest.h"

namespace {

struct Options {
  std::string out;
  bool checkOnly = false;
  int jobs = 0;
  std::vector<std::string> manifests;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      options.out = argv[++i];
    } else if (arg == "--check") {
      options.checkOnly = true;
    } else if (arg == "--jobs" && i + 1 < argc) {
      options.jobs = std::atoi(argv[++i]);
    } else if (arg.rfind("--", 0) == 0) {
      return false;
    } else {
      options.manifests.push_back(arg);
    }
  }
  return !options.manifests.empty() && (options.checkOnly || !options.out.empty());
}

// Makes the output folder and proves it takes files, before any work is done.
bool OutputFolderWritable(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  auto probe = std::filesystem::path(folder) / ".artgen_probe";
  bool ok = static_cast<bool>(std::ofstream(probe) << "ok");
  std::filesystem::remove(probe, error);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: artgen --out <folder> [--check] [--jobs N] <manifest.json>...\n");
    return 2;
  }
  artgen::Manifest all;
  try {
    for (const auto& path : options.manifests)
      artgen::MergeManifest(all, artgen::LoadManifest(path));
  } catch (const artgen::ManifestError& error) {
    artgen::LogError(error.what());
    return 2;
  }
  if (options.checkOnly) {
    std::printf("artgen: %zu pictures, %zu sounds and %zu spoken words checked\n",
                all.pictures.size(), all.sounds.size(), all.speech.size());
    return 0;
  }
  if (!OutputFolderWritable(options.out)) {
    artgen::LogError("cannot write into the output folder " + options.out);
    return 1;
  }
  int threads =
      options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency());
  auto result = artgen::Generate(all, options.out, threads);
  artgen::WriteDifferenceTables(options.manifests, options.out, result);
  artgen::WriteColouringTables(options.manifests, options.out, result);
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "artgen: wrote %d files (%zu pictures, %zu sounds, %zu spoken words) in %.2f s on %d "
      "threads\n",
      result.filesWritten, all.pictures.size(), all.sounds.size(), all.speech.size(), seconds,
      threads);
  if (result.failures > 0) {
    artgen::LogError(std::to_string(result.failures) + " files could not be made");
    return 1;
  }
  return 0;
}
