/*
 * Checks who hears a post and in what order. Every observer appends its letter to one shared
 * string, which Post hands back and empties, so each expectation covers a single post.
 */
#include "gameplay/notification_center.h"

#include <gtest/gtest.h>

#include <string>

namespace quorin {
namespace {

class NotificationCenterTest : public testing::Test {
 protected:
  /// An observer that writes its letter and then does something more.
  Subscription Observe(
      std::string_view name, char letter, std::function<void()> then = [] {}) {
    // Copies the letter and the follow-up, since the observer runs long after Observe has
    // returned.
    return center.AddObserver(name, [=, this](const Notification&) {
      heard += letter;
      then();
    });
  }

  std::string Post(std::string_view name) {
    center.Post(name);
    return std::exchange(heard, "");
  }

  NotificationCenter center;
  std::string heard;
};

TEST_F(NotificationCenterTest, DeliversInOrderAndFinishesAnInnerPostFirst) {
  const Subscription a = Observe("outer", 'a', [&] { center.Post("inner"); });
  const Subscription b = Observe("outer", 'b');
  const Subscription c = Observe("outer", 'c');
  const Subscription i = Observe("inner", 'i');
  // The inner post runs to its end inside the first observer, before b and c get their turn.
  EXPECT_EQ(Post("outer"), "aibc");
  center.RemoveObserver("outer", b);
  center.RemoveAllObservers("inner");
  EXPECT_EQ(Post("outer"), "ac");
}

TEST_F(NotificationCenterTest, ARunningPostKeepsTheObserversItBeganWith) {
  Subscription b, late;
  const Subscription a = Observe("x", 'a', [&] {
    center.RemoveObserver("x", b);
    center.Clear();
    late = Observe("x", 'l');
  });
  b = Observe("x", 'b');
  // b is still heard although a has removed it, and the late observer has to wait for the next
  // post.
  EXPECT_EQ(Post("x"), "ab");
  EXPECT_EQ(Post("x"), "l");
}

TEST_F(NotificationCenterTest, NeverReachesAReceiverThatIsGone) {
  Subscription a, b;
  a = Observe("x", 'a', [&] {
    a.Cancel();
    // Cancelling takes effect at once, even within a running post, unlike RemoveObserver.
    b.Cancel();
  });
  b = Observe("x", 'b');
  { const Subscription left_long_ago = Observe("x", 'g'); }
  const Subscription c = Observe("x", 'c');
  EXPECT_EQ(Post("x"), "ac");
  EXPECT_EQ(Post("x"), "c");
}

}  // namespace
}  // namespace quorin
