#pragma once

#include <memory>

namespace engine {

/// Base of everything that lives in a scene (game objects and components). Each object owns a
/// small shared liveness record that weak references hold, so "is it still there?" is always a
/// safe question, even after the object was destroyed.
class Object {
 public:
  Object() : _liveness(std::make_shared<Liveness>(Liveness{this})) {}
  virtual ~Object() { _liveness->object = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// True once the object has been destroyed (its memory may live on until the frame ends).
  bool IsDestroyed() const { return _liveness->object == nullptr; }

  struct Liveness {
    Object* object;
  };
  const std::shared_ptr<Liveness>& liveness() const { return _liveness; }

 protected:
  void MarkDestroyed() { _liveness->object = nullptr; }

 private:
  std::shared_ptr<Liveness> _liveness;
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
      _liveness = object->liveness();
      _pointer = object;
    }
  }
  Ref(T& object) : _liveness(object.liveness()), _pointer(&object) {}  // NOLINT

  T* Get() const { return _liveness && _liveness->object ? _pointer : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() {
    _liveness.reset();
    _pointer = nullptr;
  }

 private:
  std::shared_ptr<Object::Liveness> _liveness;
  T* _pointer = nullptr;
};

}  // namespace engine
