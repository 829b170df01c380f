#pragma once

#include <string>

#include "engine/component.h"
#include "interface/event.h"

namespace quorin {

/// Counts whole seconds down to zero, once.
class CountdownLabel : public Component {
 public:
  using Component::Component;

  int duration = 15;
  /// Gets the seconds that are left whenever they change.
  Event<const std::string&> setString;
  Event<> fire;

 private:
  void OnFrame(float delta_time) override;

  float time_ = 0;
  int reported_second_ = -1;
  bool fired_ = false;
};

}  // namespace quorin
