#pragma once

#include <memory>

namespace quorin {

/// What a `Handle` can point at: nodes and components.
class Destroyable {
 public:
  Destroyable(const Destroyable&) = delete;
  Destroyable& operator=(const Destroyable&) = delete;

  /// True from the call of `Destroy` on. The memory stays until the end of the frame, so code that
  /// is running inside the object comes to no harm.
  bool destroyed() const { return !life_; }

 protected:
  Destroyable() = default;
  ~Destroyable() = default;

  void MarkDestroyed() { life_.reset(); }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> life_ = std::make_shared<bool>();
};

/// A weak pointer to a node or a component: null once its target is destroyed. For whatever may
/// outlive its target; everything else holds a plain reference.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target) {
    if (target) life_ = target->life_;
  }

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<bool> life_;
};

}  // namespace quorin
