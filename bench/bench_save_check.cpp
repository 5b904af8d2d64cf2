// The per-frame save check of the progress record: write the record's text into the reused
// buffer and compare it with the text stored last. It runs every frame, so it is measured on a
// fresh record and on one with every level of every activity completed, against a plain copy of
// the same number of bytes, and it must not allocate.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/atomic_file.h"
#include "engine/io/settings_store.h"
#include "engine/io/settings_writer.h"
#include "game/core/progress/data_manager.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Every heap allocation of the program passes here, so a count over a loop is exact.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;

using bench::Report;

// Microseconds per call of f, over enough calls to take about a quarter of a second.
template <class F>
double MicrosPerCall(F&& f) {
  for (int i = 0; i < 100; ++i) f();
  long calls = 0;
  const auto start = Clock::now();
  auto now = start;
  do {
    for (int i = 0; i < 1000; ++i) f();
    calls += 1000;
    now = Clock::now();
  } while (now - start < std::chrono::milliseconds(250));
  return std::chrono::duration<double, std::micro>(now - start).count() /
         static_cast<double>(calls);
}

void CompleteEveryLevel(game::GameData& data) {
  for (game::ActivityData* activity : data.Activities())
    while (activity->currentLevel < activity->getNumLevels()) activity->AdvanceLevel(3);
}

void Measure(const char* label, bool full, const std::filesystem::path& folder) {
  engine::World world;
  auto& store = world.Add(std::make_unique<engine::SettingsStore>(folder / label));
  world.Build([&] { game::DataManager::CreateObject(world); });
  world.Step(1.0f / 60);  // loads and stores the fresh record
  game::DataManager& manager = *game::DataManager::Find(world);
  if (full) {
    CompleteEveryLevel(manager.data);
    world.Step(1.0f / 60);  // stores the full record
  }
  const std::string stored = store.GetString("jsonDatav15");
  const int writesBefore = store.writeCount();

  const long allocationsBefore = allocations.load();
  constexpr int kCounted = 1000;
  for (int i = 0; i < kCounted; ++i) manager.LateUpdate();
  const double allocationsPerCheck =
      static_cast<double>(allocations.load() - allocationsBefore) / kCounted;

  const double checkMicros = MicrosPerCall([&] { manager.LateUpdate(); });
  std::vector<char> target(stored.size());
  const double copyMicros = MicrosPerCall([&] {
    std::memcpy(target.data(), stored.data(), stored.size());
    benchmark::ClobberMemory();
  });

  const std::string prefix = std::string("save_check_") + label;
  Report((prefix + "_time").c_str(), checkMicros, "us");
  Report((prefix + "_bytes").c_str(), static_cast<double>(stored.size()), "bytes");
  Report((prefix + "_allocations").c_str(), allocationsPerCheck, "per_check");
  Report((prefix + "_memcpy_time").c_str(), copyMicros, "us");
  Report((prefix + "_vs_memcpy").c_str(), checkMicros / copyMicros, "x");
  if (store.writeCount() != writesBefore)
    std::printf("bench: %s wrote during the steady state!\n", label);

  // A frame that changes the record: the main thread writes the text and hands the settings to
  // the writer thread, which does the disk work (temporary file, flush, rename, the last-good
  // copy) on its own. Beside it, the disk work the frame used to wait for.
  int32_t& changing = manager.data.GetActivityData(game::ActivityID::SQUARE_PUZZLE).starCollected;
  const double saveMicros = MicrosPerCall([&] {
    ++changing;
    manager.LateUpdate();
  });
  store.Flush();
  const std::string text = engine::SettingsWriter::Text({{"jsonDatav15", stored}});
  const auto diskStart = Clock::now();
  constexpr int kDiskWrites = 20;
  for (int i = 0; i < kDiskWrites; ++i) engine::WriteFileAtomically(folder / label / "disk", text);
  const double diskMicros =
      std::chrono::duration<double, std::micro>(Clock::now() - diskStart).count() / kDiskWrites;
  Report((std::string("save_main_thread_") + label + "_time").c_str(), saveMicros, "us");
  Report((std::string("save_disk_write_") + label + "_time").c_str(), diskMicros, "us");
}

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  char pattern[] = "/tmp/pg-bench-save-XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (!folder) return 1;
  Measure("fresh", false, folder);
  Measure("full", true, folder);
  std::filesystem::remove_all(folder);
  return 0;
}
