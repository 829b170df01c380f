#pragma once

#include "engine/scene.h"
#include "scenes/menus/link_events.h"

namespace quorin {

class TreeNode;

/// The main menu: the tree of chapters under the stars.
class TreeScene : public Component {
 public:
  TreeScene(Node& node, TreeNode& tree, LinkEvents links)
      : Component(node), tree_(tree), links_(links) {}

  static void SettingsTap();
  /// Opens the wishlist screen.
  static void DemoTap();
  void Discord() { TapLink(links_.onDiscord, *this); }
  void WishlistIt() { TapLink(links_.onWishlist, *this); }
  static void leaderboardsTap();
  static void achievementsTap();

  /// Adds a separator, "Arrow", along the foot of the tree. The screen does without it.
  void AddArrow();

 private:
  void OnCreate() override;
  void Layout();

  TreeNode& tree_;
  LinkEvents links_;
};

void BuildTreeScene(Scene& scene);

}  // namespace quorin
