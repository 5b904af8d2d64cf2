#pragma once

#include <memory>
#include <string>

namespace engine {

/// A sound loaded from a WAV file under the resources folder.
struct AudioClip {
  std::string name;               // the file's name without folder and extension: "click"
  float length = 0;               // seconds
  std::shared_ptr<void> samples;  // the backend's own data; none for the silent backend
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
