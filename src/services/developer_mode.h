#pragma once

namespace quorin {

/// A resident: whether this run shows the developer switches, which players otherwise never see.
struct DeveloperMode {
  bool on = false;
};

}  // namespace quorin
