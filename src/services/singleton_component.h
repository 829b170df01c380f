#pragma once

#include <string>

#include "engine/engine.h"

namespace quorin {

/// Base of a service that exists once and survives scene loads. `T` names itself in `kName`, and
/// does its start-up work in its constructor: `OnCreate` is held back while a scene is being wired,
/// and whoever asks for the service must find it ready.
template <class T>
class SingletonComponent : public Component {
 public:
  using Component::Component;

  /// The one `T`: the scene's own if it holds one, else made on first use. Null only while the
  /// engine is being torn down, so never within a frame, not even the one that asks to quit.
  static T* Instance() {
    Slot& slot = engine().template Resident<Slot>();
    if (slot.shutting_down) return nullptr;
    if (!slot.instance) slot.instance = engine().scene().root().template FindFirst<T>();
    if (!slot.instance) {
      Node& home = engine().lasting_root().AddChild(std::string(T::kName) + " (Singleton)");
      slot.instance = &home.Add<T>();
    }
    return slot.instance.get();
  }

 protected:
  void OnQuit() override { engine().template Resident<Slot>().shutting_down = true; }

 private:
  struct Slot {
    Handle<T> instance;
    bool shutting_down = false;
  };
};

}  // namespace quorin
