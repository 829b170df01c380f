#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace quorin {

class GEventListener;

/// A response to an event: it is given the sender and whatever data came along.
using DataEvent = std::function<void(Component& sender, const std::any& data)>;

/// Joins a component that raises something to the responses that a scene has wired to it.
class GEvent {
 public:
  /// The event of that name. It lasts for the run, so it outlives every listener.
  static GEvent& Named(const std::string& name);

  void RegisterListener(GEventListener& listener);
  void UnregisterListener(GEventListener& listener);

  /// Calls the listeners, the latest first. One that leaves meanwhile is not called.
  void Raise(Component& sender, const std::any& data = {});

 private:
  bool IsRegistered(const GEventListener& listener) const;

  std::vector<GEventListener*> event_listeners_;
};

/// Responds to an event for as long as it is active.
class GEventListener final : public Component {
 public:
  /// `event` must outlive the listener.
  GEventListener(Node& node, GEvent& event, DataEvent response)
      : Component(node), event_(event), response_(std::move(response)) {}

  /// For a response that needs neither sender nor data.
  GEventListener(Node& node, GEvent& event, std::function<void()> response)
      : GEventListener(node, event, [response](Component&, const std::any&) { response(); }) {}

  void OnEventRaised(Component& sender, const std::any& data) const { response_(sender, data); }

 private:
  void OnEnable() override { event_.RegisterListener(*this); }
  void OnDisable() override { event_.UnregisterListener(*this); }

  GEvent& event_;
  DataEvent response_;
};

}  // namespace quorin
