/*
 * Routes subscriptions, removals and posts by name to one signal each. The lookup inserts what it
 * doesn't find, so even posting to a name nobody observes leaves an empty signal behind.
 */
#include "gameplay/notification_center.h"

#include <utility>

namespace quorin {

NotificationCenter& NotificationCenter::Default() {
  static NotificationCenter center;
  return center;
}

Subscription NotificationCenter::AddObserver(std::string_view name, Callback callback) {
  return ValidateNotification(name).Connect(std::move(callback));
}

void NotificationCenter::RemoveObserver(std::string_view name, const Subscription& observer) {
  ValidateNotification(name).Disconnect(observer);
}

void NotificationCenter::RemoveAllObservers(std::string_view name) {
  // Puts a fresh signal in place; the name keeps its entry.
  ValidateNotification(name) = {};
}

void NotificationCenter::Post(std::string_view name, std::any payload) {
  Post(Notification{name, std::move(payload)});
}

void NotificationCenter::Post(const Notification& notification) {
  ValidateNotification(notification.name).Emit(notification);
}

}  // namespace quorin
