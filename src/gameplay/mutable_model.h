#pragma once

#include <memory>

#include "gameplay/model.h"

namespace quorin {

/// The editor's model, whose cards come and go. Each change posts "cardsChanged" and leaves the
/// history as it is.
class MutableModel final : public Model {
 public:
  using Model::Model;

  const Level& levelM() const { return level(); }
  void set_levelM(Level level);

  /// The card starts hidden.
  void addCard(Card card);
  void removeCard(Identifier id);

  /// An empty board of the same size.
  std::shared_ptr<MutableModel> restartedMutableCopy() const;
  std::shared_ptr<Model> restartedCopy() const override { return restartedMutableCopy(); }

 private:
  void reloadLevel();

  /// Keeps the sprites and the selection of the cards that remain.
  void cardsChanged();
};

}  // namespace quorin
