#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "base/subscription.h"
#include "model/card.h"

namespace quorin {

struct Notification {
  /// Carries the `Identifier` of the selected card, or nothing when the selection is cleared.
  static constexpr std::string_view selectedIdChanged = "selectedIdChanged";
  /// Carries a `CardMove`.
  static constexpr std::string_view cardTransformed = "cardTransformed";
  /// Carries the `Card` as it is after being shown or hidden, or after an undo.
  static constexpr std::string_view cardChanged = "cardChanged";
  static constexpr std::string_view historyChanged = "historyChanged";
  /// The editor added or removed a card.
  static constexpr std::string_view cardsChanged = "cardsChanged";
  /// Carries the new `Sight`, or nothing when the editor switched to another scheme.
  static constexpr std::string_view sight = "sight";

  /// The payload if it is a `T`, otherwise null.
  template <class T>
  const T* As() const {
    return std::any_cast<T>(&objct);
  }

  std::string_view name;
  std::any objct;
};

/// A move that the board is animating.
struct CardMove {
  /// The card after the move.
  Card card;
  Card::Transformation transformation;
  float duration = 0;
};

/// Joins the model to the screens. A post calls the observers of its name at once, in the order in
/// which they were added. It goes to those who were observing when it began, except any whose
/// subscription has ended since: a receiver that owns its subscription is never called once gone.
class NotificationCenter {
 public:
  using Callback = std::function<void(const Notification&)>;

  static NotificationCenter& Default();

  /// Lets a run of the game begin with nobody observing.
  static void Init() { Default().Clear(); }

  Subscription AddObserver(std::string_view name, Callback callback);

  void RemoveObserver(std::string_view name, const Subscription& observer);
  void RemoveAllObservers(std::string_view name);
  void Clear() { events_.clear(); }

  void Post(std::string_view name, std::any payload = {});
  void Post(const Notification& notification);

 private:
  using NotificationEvent = Signal<const Notification&>;

  /// The event of that name, made on first use.
  NotificationEvent& ValidateNotification(std::string_view name) {
    return events_[std::string(name)];
  }

  std::map<std::string, NotificationEvent> events_;
};

}  // namespace quorin
