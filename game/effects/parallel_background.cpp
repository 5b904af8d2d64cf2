/*
 * Shares one travel distance among the layers by speed, so at those speeds they finish together.
 * Surplus layers or speeds are ignored.
 */
#include "game/effects/parallel_background.h"

#include <algorithm>

#include "game/effects/horizontal_infinite_bg.h"

namespace game {

void ParallelBackground::MoveLeft(float distance) {
  const std::size_t layers = std::min(bgs.size(), speeds.size());
  if (layers == 0) return;
  const float fastest = *std::max_element(speeds.begin(), speeds.begin() + layers);
  if (fastest <= 0) return;
  // Speeds 1, 2 and 4 with distance 100 give 25, 50 and 100.
  for (std::size_t i = 0; i < layers; ++i)
    if (HorizontalInfiniteBg* layer = bgs[i].Get())
      layer->MoveLeft(speeds[i] / fastest * distance, speeds[i]);
}

// The layers keep their remaining distance.
void ParallelBackground::Stop() {
  for (const auto& layer : bgs)
    if (HorizontalInfiniteBg* bg = layer.Get()) bg->StopRunning();
}

}  // namespace game
