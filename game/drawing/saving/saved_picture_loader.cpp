#include "game/drawing/saving/saved_picture_loader.h"

#include <utility>

#include "game/drawing/saving/saved_picture.h"

namespace game::drawing {

SavedPictureLoader::SavedPictureLoader(std::filesystem::path folder)
    : folder_(std::move(folder)), worker_([this] { Work(); }) {}

SavedPictureLoader::~SavedPictureLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    pending_.clear();
  }
  wake_.notify_all();
  worker_.join();
}

void SavedPictureLoader::Load(std::vector<Request> requests) {
  {
    std::lock_guard lock(mutex_);
    for (auto& r : requests) pending_.push_back(std::move(r));
  }
  wake_.notify_all();
}

std::vector<SavedPictureLoader::Result> SavedPictureLoader::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

bool SavedPictureLoader::Idle() const {
  std::lock_guard lock(mutex_);
  return pending_.empty() && !busy_;
}

void SavedPictureLoader::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (stopping_) return;
    Request next = std::move(pending_.front());
    pending_.pop_front();
    busy_ = true;
    lock.unlock();
    engine::TexturePtr picture = LoadSavedPicture(folder_, next.name);
    lock.lock();
    finished_.push_back({next.cell, std::move(picture)});
    busy_ = false;
  }
}

}  // namespace game::drawing
