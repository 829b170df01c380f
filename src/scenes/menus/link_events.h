#pragma once

#include "engine/node.h"

namespace quorin {

class GEvent;

/// The events by which the menus ask for an outside link.
struct LinkEvents {
  /// Has `node` open each link when its event is raised.
  static LinkEvents ListenOn(Node& node);

  GEvent& onWishlist;
  GEvent& onDiscord;
  GEvent& onSite;
};

/// What a link's button does: it sounds, then raises its event.
void TapLink(GEvent& event, Component& sender);

}  // namespace quorin
