/*
 * Keeps events by name and passes what is raised to their listeners. `Raise` goes through a copy
 * of the list, so a response may add or remove listeners; one added meanwhile waits for the next
 * raise.
 */
#include "services/g_event.h"

#include <algorithm>
#include <map>

#include "engine/engine.h"

namespace quorin {

GEvent& GEvent::Named(const std::string& name) {
  // The first use of a name creates its event. A map does not move its elements as it grows, so
  // listeners can hold on to the reference.
  return Engine::Current().Resident<std::map<std::string, GEvent>>()[name];
}

void GEvent::RegisterListener(GEventListener& listener) {
  if (!IsRegistered(listener)) event_listeners_.push_back(&listener);
}

void GEvent::UnregisterListener(GEventListener& listener) {
  std::erase(event_listeners_, &listener);
}

void GEvent::Raise(Component& sender, const std::any& data) {
  const std::vector<GEventListener*> latest_first(event_listeners_.rbegin(),
                                                  event_listeners_.rend());
  for (const GEventListener* const listener : latest_first) {
    if (IsRegistered(*listener)) listener->OnEventRaised(sender, data);
  }
}

bool GEvent::IsRegistered(const GEventListener& listener) const {
  return std::ranges::find(event_listeners_, &listener) != event_listeners_.end();
}

}  // namespace quorin
