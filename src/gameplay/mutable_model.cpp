/*
 * Each edit copies the level, changes the copy's cards and hands it to `set_levelM`. That swaps it
 * in, reloads the target cards, then the sprites and the selection, and posts last, so observers
 * find all of them in step.
 */
#include "gameplay/mutable_model.h"

#include <utility>

#include "gameplay/notification_center.h"

namespace quorin {

void MutableModel::set_levelM(Level level) {
  set_level(std::move(level));
  reloadLevel();
  meshOutOfDate = true;
  NotificationCenter::Default().Post(Notification::cardsChanged);
}

void MutableModel::reloadLevel() {
  LoadPrimes();
  cardsChanged();
}

void MutableModel::cardsChanged() {
  LoadSprites();
  if (!selectedCardNode()) set_selectedCardId(std::nullopt);
}

void MutableModel::addCard(Card card) {
  Level edited = level();
  edited.map.cards.push_back(std::move(card));
  set_levelM(std::move(edited));
}

void MutableModel::removeCard(Identifier id) {
  Level edited = level();
  // An unknown id erases nothing, yet the reload and the post still follow.
  std::erase_if(edited.map.cards, [&](const Card& card) { return card.id == id; });
  set_levelM(std::move(edited));
}

std::shared_ptr<MutableModel> MutableModel::restartedMutableCopy() const {
  return std::make_shared<MutableModel>(Level{Map{level().map.diameter}}, levelId(), player());
}

}  // namespace quorin
