/*
 * Ties each outside link to a named event, so that a button need only raise the event and a
 * listener on the given node opens the link.
 */
#include "scenes/menus/link_events.h"

#include "services/g_event.h"
#include "services/sfx.h"
#include "services/shared_startups.h"

namespace quorin {

LinkEvents LinkEvents::ListenOn(Node& node) {
  const auto listen = [&](const std::string& name, std::function<void()> open) -> GEvent& {
    GEvent& event = GEvent::Named(name);
    node.Add<GEventListener>(event, std::move(open));
    return event;
  };
  // Must follow the order of the fields, which share one type.
  return {listen("onWishlist", SharedStartups::WishlistIt),
          listen("onDiscord", SharedStartups::Discord), listen("onSite", SharedStartups::SitePage)};
}

void TapLink(GEvent& event, Component& sender) {
  Sfx::ButtonTap();
  event.Raise(sender);
}

}  // namespace quorin
