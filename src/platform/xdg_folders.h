#pragma once

#include "engine/platform/platform.h"

namespace quorin {

/// The player's folders, by the conventions of the Linux desktop.
UserFolders XdgFolders();

}  // namespace quorin
