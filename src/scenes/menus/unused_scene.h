#pragma once

#include "base/log.h"
#include "engine/component.h"

namespace quorin {

/// Two taps to bind while trying out a new button. No screen uses it.
class UnusedScene : public Component {
 public:
  using Component::Component;

  static void aTap() { Log("UnusedScene aTap"); }
  static void bTap() { Log("UnusedScene bTap"); }
};

}  // namespace quorin
