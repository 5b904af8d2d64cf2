#pragma once

// What a soak samples once a game minute, and how it prints the first and last samples.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/tween/tween_system.h"

namespace soak {

struct Sample {
  double minute = 0;
  long residentKb = 0;
  int objects = 0;
  int tweens = 0;
  std::size_t routines = 0;
  std::size_t textures = 0;
};

inline long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

/// Game minutes to soak for: PG_SOAK_MINUTES, 30 by default.
inline double SoakMinutes() {
  const char* text = std::getenv("PG_SOAK_MINUTES");
  const double minutes = text ? std::atof(text) : 30;
  return minutes > 0 ? minutes : 30;
}

/// The process's memory and the world's live objects, tweens, routines and cached pictures.
inline Sample Take(engine::World& world, double gameTime) {
  world.MakeCurrent();
  Sample s;
  s.minute = gameTime / 60;
  s.residentKb = ResidentKb();
  world.ForEachObject([&](engine::GameObject&) { ++s.objects; });
  if (const auto* tweens = world.Get<engine::TweenSystem>()) s.tweens = tweens->Count();
  s.routines = world.routines().Count();
  if (const auto* resources = world.Get<engine::Resources>())
    s.textures = resources->cachedTextureCount();
  return s;
}

inline void Log(const Sample& s) {
  std::printf("soak: minute %.1f: %ld kB, %d objects, %d tweens, %zu routines, %zu textures\n",
              s.minute, s.residentKb, s.objects, s.tweens, s.routines, s.textures);
  std::fflush(stdout);
}

/// Bench lines named _soak<name>_...
inline void Print(const std::string& name, const Sample& s) {
  const char* n = name.c_str();
  std::printf("bench: soak_%s_minute = %.1f min\n", n, s.minute);
  std::printf("bench: soak_%s_resident_memory = %ld kB\n", n, s.residentKb);
  std::printf("bench: soak_%s_objects = %d objects\n", n, s.objects);
  std::printf("bench: soak_%s_tweens = %d tweens\n", n, s.tweens);
  std::printf("bench: soak_%s_routines = %zu routines\n", n, s.routines);
  std::printf("bench: soak_%s_textures = %zu textures\n", n, s.textures);
  std::fflush(stdout);
}

/// Every count of the last sample at most that of the settled one (taken on the same screen,
/// once everything has been seen once).
inline void ExpectFlat(const Sample& settled, const Sample& last) {
  EXPECT_LE(last.objects, settled.objects) << "objects grow";
  EXPECT_LE(last.tweens, settled.tweens) << "tweens grow";
  EXPECT_LE(last.routines, settled.routines) << "routines grow";
  EXPECT_LE(last.textures, settled.textures) << "cached pictures grow";
  // Memory may wobble with the allocator; a leak grows with every pass.
  EXPECT_LE(last.residentKb, settled.residentKb + settled.residentKb / 10) << "memory grows";
}

}  // namespace soak
