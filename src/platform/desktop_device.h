/*
 * Fills in the device interface for the desktop, where a haptic tick does nothing.
 */
#pragma once

#include "engine/platform/device.h"

namespace quorin {

class DesktopDevice : public Device {
 public:
  void OpenLink(const std::string& address) override;
  void HapticTick() override {}
};

}  // namespace quorin
