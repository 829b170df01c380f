#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "catalogue/level_identifier.h"
#include "gameplay/card_sprite.h"
#include "gameplay/map_diff_xor.h"
#include "gameplay/player_context.h"
#include "model/level.h"

namespace quorin {

/// One level in play. The board is the start board with the history applied, card by card; the
/// sprites show it, and every change is announced through the default `NotificationCenter`.
class Model {
 public:
  /// `player` must outlive this model and those made from it.
  Model(Level level, LevelIdentifier level_id, PlayerContext& player);
  virtual ~Model() = default;
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  const Level& level() const { return level_; }
  const LevelIdentifier& levelId() const { return level_id_; }

  /// Every card hidden and unturned.
  const Map& startedMap() const { return started_map_; }

  /// Oldest first.
  const std::vector<TransformationInfo>& history() const { return history_; }

  // Selection

  std::optional<Identifier> selectedCardId() const { return selected_card_id_; }
  /// A change drops the extra turn of the card selected before and posts "selectedIdChanged".
  void set_selectedCardId(std::optional<Identifier> id);
  MSprite* selectedCardNode();

  // Moves

  /// Records a move, posts "historyChanged" and returns the card after it. The sprite is left to
  /// the caller, who animates it and then gives it `AffineTransformFor` that card.
  std::optional<Card> PerformTransformation(Card::Transformation transformation,
                                            Identifier card_id);
  /// The same for the selected card; nothing happens if there is none.
  std::optional<Card> PerformTransformation(Card::Transformation transformation);

  /// Fades the card in or out and posts "historyChanged" and "cardChanged". Nothing happens if it
  /// is shown or hidden already.
  void setVisible(bool visible, Identifier card_id);

  /// Takes back the last move without animation, and selects the card of the move before it.
  void Undo();

  // Cards and the board

  /// The card as the target has it.
  std::optional<Card> PrimeCard(Identifier id) const;
  /// The card as the moves so far have left it.
  std::optional<Card> CurrentCard(Identifier id) const;

  /// The steps from `PrimeCard` to `CurrentCard`: the level's start-up steps, then the moves.
  Card::Steps TransformsFor(Identifier id) const;
  AffineTransform AffineTransformFor(const Card& card) const;

  /// The board as played.
  Map transformedMap() const;
  /// The board as it is to be drawn now, in mid-animation.
  Map VisibleMap() const;
  /// The picture to reach.
  const PathSet& GetPreviewPath() const;

  // Sprites. A pointer to one is good for as long as its card is on the board.

  const OrderedMap<Identifier, MSprite>& cardSprites() const { return card_sprites_; }
  MSprite* FindSprite(Identifier id) { return card_sprites_.Find(id); }
  /// In the order of the level's cards.
  std::vector<MSprite*> VisibleCardSprites();
  void UpdateDeltaTime(float delta_time);

  // Winning

  /// Whether a changed board was judged just now; the verdict is `completed`. Nothing is judged
  /// while a card moves, nor more than twenty times a second.
  bool CheckMapCompletness(float current_time);
  bool completed() const { return diff_detector_.completed(); }
  const MapDiffXOR& diffDetector() const { return diff_detector_; }

  // Moving on. Beyond either end of the chapter there is no address and no model.

  std::optional<Chapter> nextChapter() const { return level_id_.chapter.nextChapter(); }
  std::optional<MapName> nextMapName() const { return Neighbour(1).GetMapName(); }
  std::optional<MapName> prevMapName() const { return Neighbour(-1).GetMapName(); }
  std::shared_ptr<Model> nextModel() const { return ModelOf(Neighbour(1)); }
  std::shared_ptr<Model> prevModel() const { return ModelOf(Neighbour(-1)); }
  virtual std::shared_ptr<Model> restartedCopy() const;

  /// The sight's colours, else the level's, else the chapter's. The tutorial keeps its own.
  ColorScheme scheme;

  /// Set whenever `VisibleMap` changes; whoever draws the board clears it.
  bool meshOutOfDate = true;

 protected:
  PlayerContext& player() const { return player_; }

  /// To be followed by the two below.
  void set_level(Level level);

  /// Takes the target cards and the start board from the level.
  void LoadPrimes();

  /// One sprite for each card. Those that are there already stay as they are.
  void LoadSprites();

 private:
  void Fade(MSprite& sprite, bool fade_in);
  void HistoryChanged();
  std::optional<Identifier> GetHistoryGuid() const;
  LevelIdentifier Neighbour(int offset) const { return {level_id_.n + offset, level_id_.chapter}; }
  std::shared_ptr<Model> ModelOf(const LevelIdentifier& id) const;

  PlayerContext& player_;
  Level level_;
  LevelIdentifier level_id_;
  MapDiffXOR diff_detector_;
  Map started_map_;
  std::vector<TransformationInfo> history_;
  OrderedMap<Identifier, MSprite> card_sprites_;
  OrderedMap<Identifier, Card> prime_cards_;
  std::optional<Identifier> selected_card_id_;
  mutable std::optional<PathSet> cached_preview_path_;
};

}  // namespace quorin
