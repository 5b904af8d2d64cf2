#pragma once

#include <memory>

namespace engine {

/// Base of everything that lives in a scene (game objects and components). Each object owns a
/// small shared liveness record that weak references hold, so "is it still there?" is always a
/// safe question, even after the object was destroyed.
class Object {
 public:
  Object() : liveness_(std::make_shared<Liveness>(Liveness{this})) {}
  virtual ~Object() { liveness_->object = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// True once the object has been destroyed (its memory may live on until the frame ends).
  bool IsDestroyed() const { return liveness_->object == nullptr; }

  struct Liveness {
    Object* object;
  };
  const std::shared_ptr<Liveness>& liveness() const { return liveness_; }

 protected:
  void MarkDestroyed() { liveness_->object = nullptr; }

 private:
  std::shared_ptr<Liveness> liveness_;
};

/// A weak reference to an Object: `Get()` answers nullptr once the object is destroyed. It keeps
/// the typed pointer beside the liveness record, so a Ref to a type that is only declared can
/// still be read.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: allows `Ref<T> r = nullptr`
  Ref(T* object) {        // NOLINT: a raw pointer converts to a weak reference implicitly
    if (object) {
      liveness_ = object->liveness();
      pointer_ = object;
    }
  }
  Ref(T& object) : liveness_(object.liveness()), pointer_(&object) {}  // NOLINT

  T* Get() const { return liveness_ && liveness_->object ? pointer_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() {
    liveness_.reset();
    pointer_ = nullptr;
  }

 private:
  std::shared_ptr<Object::Liveness> liveness_;
  T* pointer_ = nullptr;
};

}  // namespace engine
