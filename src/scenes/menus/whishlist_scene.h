#pragma once

#include "engine/scene.h"
#include "scenes/menus/link_events.h"

namespace quorin {

/// Invites the player to the store page, the community and the web site.
class WhishlistScene : public Component {
 public:
  WhishlistScene(Node& node, LinkEvents links) : Component(node), links_(links) {}

  void WishlistIt() { TapLink(links_.onWishlist, *this); }
  void Discord() { TapLink(links_.onDiscord, *this); }
  void SiteTap() { TapLink(links_.onSite, *this); }
  /// Leads back to the tree.
  static void TreeScene();

 private:
  void OnCreate() override { AddW(); }
  /// Colours the screen, and shapes the rings of the node "WB".
  void AddW();

  LinkEvents links_;
};

void BuildWishlistScene(Scene& scene);

}  // namespace quorin
