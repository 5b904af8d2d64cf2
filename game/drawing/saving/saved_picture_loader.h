#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/jpeg_codec.h"
#include "engine/render/texture.h"

namespace game::drawing {

/// Decodes saved drawings on a thread of its own, so the album opens at once and its cells fill
/// in as their pictures are ready. Requests are decoded in the order given (the page shown
/// first); the main thread collects the finished ones each frame. Destroying the loader waits
/// only for the picture being decoded.
class SavedPictureLoader {
 public:
  struct Request {
    std::size_t cell = 0;      // the caller's index for the picture
    std::string name;          // the picture instance's name
    engine::JpegSize atLeast;  // the pixels it is shown at (whole when 0)
  };
  struct Result {
    std::size_t cell = 0;
    engine::TexturePtr picture;  // nullptr: never saved, or damaged (show the line art)
  };

  explicit SavedPictureLoader(std::filesystem::path folder);
  ~SavedPictureLoader();
  SavedPictureLoader(const SavedPictureLoader&) = delete;
  SavedPictureLoader& operator=(const SavedPictureLoader&) = delete;

  void Load(std::vector<Request> requests);
  /// Forgets the waiting requests whose cell is no longer `wanted` (the picture being decoded
  /// still finishes: the caller drops what it no longer wants).
  void KeepOnly(const std::function<bool(std::size_t cell)>& wanted);
  /// The pictures decoded since the last call.
  std::vector<Result> TakeFinished();
  /// Nothing waiting and nothing being decoded.
  bool Idle() const;

 private:
  void Work();

  const std::filesystem::path _folder;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Request> _pending;
  std::vector<Result> _finished;
  bool _busy = false;
  bool _stopping = false;
  std::thread _worker;  // last: starts once everything above exists
};

}  // namespace game::drawing
