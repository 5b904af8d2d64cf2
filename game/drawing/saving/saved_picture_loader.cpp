#include "game/drawing/saving/saved_picture_loader.h"

#include <utility>

#include "game/drawing/saving/saved_picture.h"

namespace game::drawing {

SavedPictureLoader::SavedPictureLoader(std::filesystem::path folder)
    : _folder(std::move(folder)), _worker([this] { Work(); }) {}

SavedPictureLoader::~SavedPictureLoader() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
    _pending.clear();
  }
  _wake.notify_all();
  _worker.join();
}

void SavedPictureLoader::Load(std::vector<Request> requests) {
  {
    std::lock_guard lock(_mutex);
    for (auto& r : requests) _pending.push_back(std::move(r));
  }
  _wake.notify_all();
}

void SavedPictureLoader::KeepOnly(const std::function<bool(std::size_t cell)>& wanted) {
  std::lock_guard lock(_mutex);
  std::erase_if(_pending, [&](const Request& r) { return !wanted(r.cell); });
}

std::vector<SavedPictureLoader::Result> SavedPictureLoader::TakeFinished() {
  std::lock_guard lock(_mutex);
  return std::exchange(_finished, {});
}

bool SavedPictureLoader::Idle() const {
  std::lock_guard lock(_mutex);
  return _pending.empty() && !_busy;
}

void SavedPictureLoader::Work() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stopping || !_pending.empty(); });
    if (_stopping) return;
    Request next = std::move(_pending.front());
    _pending.pop_front();
    _busy = true;
    lock.unlock();
    engine::TexturePtr picture = LoadSavedPicture(_folder, next.name, next.atLeast);
    lock.lock();
    _finished.push_back({next.cell, std::move(picture)});
    _busy = false;
  }
}

}  // namespace game::drawing
