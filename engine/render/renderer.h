#pragma once

#include "engine/core/transform.h"
#include "engine/render/drawable.h"

namespace engine {

/// Base of the world renderers (sprites, lines, trails, particles, world text): a sorting layer
/// and order, and the object's world depth as the last sort key.
class Renderer : public Drawable {
 public:
  int sortingLayer = 0;  // DrawOrder::layer
  int sortingOrder = 0;

  DrawOrder Order() const override {
    return {sortingLayer, sortingOrder, transform().position().z};
  }
};

}  // namespace engine
