#pragma once

#include <string>
#include <vector>

#include "tools/artgen/src/layer.h"

namespace artgen {

/// One picture to make: its size, its layers, and the files it goes to. A picture cut into a
/// grid writes one file per piece, row by row, in `files`, and the uncut picture too when it is
/// kept (the last file); otherwise `files` has one entry.
struct PictureJob {
  std::string where;  // manifest and entry, for messages
  int width = 0;
  int height = 0;
  std::vector<Layer> layers;
  int cutRows = 1;
  int cutCols = 1;
  bool keepsWhole = false;         // a cut picture also writes itself whole, as its last file
  std::vector<std::string> files;  // paths relative to the output folder, with ".png"
  /// Written as a scalable picture (SVG) instead: shape layers only, each drawn as cairo draws
  /// it into a PNG, so the two match at any size.
  bool vector = false;
  /// Pixels along every edge that a nine-sliced picture keeps unstretched; 0: not sliced. The
  /// game reads it from "<name>.slice" beside the picture.
  int sliceBorder = 0;
};

}  // namespace artgen
