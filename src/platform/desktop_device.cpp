/*
 * Hands links to the desktop through SDL; a failure is logged and not reported to the caller.
 */
#include "platform/desktop_device.h"

#include <SDL.h>

#include "base/log.h"

namespace quorin {

void DesktopDevice::OpenLink(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Log("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace quorin
