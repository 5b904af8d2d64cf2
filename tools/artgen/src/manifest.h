#pragma once

#include <string>
#include <vector>

#include "tools/artgen/src/picture.h"
#include "tools/artgen/src/sound.h"
#include "tools/artgen/src/speech.h"

namespace artgen {

/// Everything one manifest file asks for, expanded and checked.
struct Manifest {
  std::vector<PictureJob> pictures;
  std::vector<SoundJob> sounds;
  std::vector<SpeechJob> speech;
};

/// Reads and checks a manifest file (format in the README); throws ManifestError naming the
/// file and the entry at fault.
Manifest LoadManifest(const std::string& path);

/// Adds `more` to `all`; throws ManifestError if two entries would write the same file.
void MergeManifest(Manifest& all, Manifest more);

}  // namespace artgen
