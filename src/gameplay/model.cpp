/*
 * Runs one level in play: the history of steps, a sprite for each card and the check against the
 * target. A card's logical state is computed from the level's steps and the history, while its
 * sprite holds what is on screen and may lag behind during a fade. Changes go into the history,
 * mark the mesh as out of date and post notifications. `UpdateDeltaTime` then moves the animations
 * on, and `CheckMapCompletness` judges the logical map once the sprites are at rest.
 */
#include "gameplay/model.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "gameplay/fade_blick_action.h"
#include "gameplay/notification_center.h"

namespace quorin {
namespace {

using Step = Card::Transformation;

constexpr float kCheckInterval = 0.05f;
constexpr float kFadeDuration = 0.4f;
constexpr std::string_view kFadeKey = "fade";

void Post(std::string_view name, std::any payload = {}) {
  NotificationCenter::Default().Post(name, std::move(payload));
}

// The scheme in `sight` goes before the level's own. The chapter's serves when neither is set, and
// in the tutorial regardless of both.
ColorScheme ChooseScheme(const Level& level, const Chapter& chapter, const Sight& sight) {
  const std::optional<ColorScheme>& wanted = sight.scheme ? sight.scheme : level.embededScheme;
  return wanted && chapter != Chapter::tutorial ? *wanted : chapter.scheme();
}

// Adds up the rotations only: a turn of 2, a hide and a turn of 1 give 3.
double NetTurns(const Card::Steps& steps) {
  double turns = 0;
  for (const Step& step : steps) {
    if (step.IsRotation()) turns += step.value;
  }
  return turns;
}

}  // namespace

// Members are initialised in the order of their declaration. `scheme` must therefore stand before
// `level_` and `level_id_`, which move the arguments away, and `diff_detector_` after `level_`,
// which it reads.
Model::Model(Level level, LevelIdentifier level_id, PlayerContext& player)
    : scheme(ChooseScheme(level, level_id.chapter, player.sight())),
      player_(player),
      level_(std::move(level)),
      level_id_(std::move(level_id)),
      diff_detector_(level_.map) {
  LoadPrimes();
  LoadSprites();
}

void Model::set_level(Level level) {
  level_ = std::move(level);
  // The preview may stem from the old level's map. Prime cards and sprites stay as they are until
  // `LoadPrimes` and `LoadSprites` run.
  cached_preview_path_.reset();
}

void Model::LoadPrimes() {
  started_map_ = level_.GetRestoredMap();
  prime_cards_.clear();
  for (const Card& card : level_.map.cards) prime_cards_.Set(card.id, card);
}

void Model::LoadSprites() {
  // Relies on `LoadPrimes` having run for the current level, since cards missing from
  // `prime_cards_` lose their sprites here.
  card_sprites_.EraseIf([&](const auto& entry) { return !prime_cards_.contains(entry.first); });
  const auto transforms = level_.GetAffineTransformations();
  for (const Card& card : level_.map.CardsTransformedBy(level_.GetVisibilityTransformations())) {
    // A sprite that exists keeps its transform and its running actions.
    if (card_sprites_.contains(card.id)) continue;
    const AffineTransform* transform = transforms.Find(card.id);
    card_sprites_.Set(card.id, MSprite(card, transform ? *transform : AffineTransform::Identity()));
  }
}

void Model::set_selectedCardId(std::optional<Identifier> id) {
  if (id == selected_card_id_) return;
  // Drops the extra turn that a drag may have left. This must come before the new id is stored, as
  // `selectedCardNode` goes by the old one.
  if (MSprite* previous = selectedCardNode()) previous->radians = 0;
  selected_card_id_ = id;
  player_.GiveHapticTick();
  Post(Notification::selectedIdChanged, id ? std::any(*id) : std::any());
}

MSprite* Model::selectedCardNode() {
  return selected_card_id_ ? FindSprite(*selected_card_id_) : nullptr;
}

// Records the step and returns the card with it applied. The sprite is not moved here; that is
// left to the caller.
std::optional<Card> Model::PerformTransformation(Step transformation, Identifier card_id) {
  history_.push_back({card_id, transformation});
  HistoryChanged();
  return CurrentCard(card_id);
}

std::optional<Card> Model::PerformTransformation(Step transformation) {
  if (!selected_card_id_) return std::nullopt;
  return PerformTransformation(transformation, *selected_card_id_);
}

void Model::setVisible(bool visible, Identifier card_id) {
  std::optional<Card> card = CurrentCard(card_id);
  if (!card) return;
  MSprite* sprite = FindSprite(card_id);
  if (!sprite) return Log("No sprite with #{}", card_id.ToString());
  // Compares with the history's state, not the sprite's, which stays visible until a fade-out
  // ends. Hiding a card twice is thus ignored, while showing it in the middle of its fade-out
  // counts as a change.
  if (card->visible == visible) return;

  // `card` was computed before the new step, so it is brought up to date by hand for the
  // notification.
  card->visible = visible;
  history_.push_back({card_id, Step::Visible(visible)});
  player_.PlayCardSound();
  Fade(*sprite, visible);
  HistoryChanged();
  Post(Notification::cardChanged, *std::move(card));
}

void Model::Fade(MSprite& sprite, bool fade_in) {
  // Before reversing: a fade-in that has shown nothing yet turns into a fade-out that is over at
  // once, and the card must then stay hidden.
  sprite.set_visible(true);

  // Against the card's turn, so that on the board every fade sweeps in from the same side.
  const double angle = -sprite.card().rotationStep() * NetTurns(TransformsFor(sprite.card().id));
  // Must come before `stopActions`, which removes the fade that is looked up here. A fade-in of
  // 0.4 seconds that is a quarter done becomes a fade-out with 0.1 seconds left.
  MAction::Ptr fade = sprite.ReversedAction(kFadeKey, angle, fade_in);
  if (!fade) fade = std::make_shared<MFadeBlickAction>(kFadeDuration, angle, fade_in);
  fade->name = kFadeKey;
  sprite.stopActions(kFadeKey);
  sprite.Run(std::move(fade));
}

void Model::Undo() {
  if (history_.empty()) return;
  set_selectedCardId(std::nullopt);
  const Identifier id = history_.back().cardId;
  history_.pop_back();

  const std::optional<Card> card = CurrentCard(id);
  MSprite* sprite = FindSprite(id);
  if (!card || !sprite) return;
  // Stopping an action leaves its effects in place, so the fade outline, the turn, the transform
  // and the visibility are all set anew from the shortened history, without animation.
  sprite->StopAllActions();
  sprite->animationPath.reset();
  sprite->radians = 0;
  sprite->set_transform(AffineTransformFor(*card));
  sprite->set_visible(card->visible);
  meshOutOfDate = true;

  set_selectedCardId(GetHistoryGuid());
  HistoryChanged();
  Post(Notification::cardChanged, *card);
}

void Model::HistoryChanged() {
  meshOutOfDate = true;
  Post(Notification::historyChanged);
}

// The card to select after an undo: that of the last step left, unless the step hid it. Turning A
// and then B gives B; turning A and then hiding B gives none.
std::optional<Identifier> Model::GetHistoryGuid() const {
  if (history_.empty() || history_.back().transformation == Step::Visible(false)) {
    return std::nullopt;
  }
  return history_.back().cardId;
}

std::optional<Card> Model::PrimeCard(Identifier id) const {
  const Card* card = prime_cards_.Find(id);
  return card ? std::optional(*card) : std::nullopt;
}

// Replays the steps on a copy of the prime card, so no state builds up between calls and dropping
// a history entry is enough to take a step back.
std::optional<Card> Model::CurrentCard(Identifier id) const {
  std::optional<Card> card = PrimeCard(id);
  if (card) card->ApplyTransformations(TransformsFor(id));
  return card;
}

// The level's own steps come first, as the player's were made on top of them.
Card::Steps Model::TransformsFor(Identifier id) const {
  Card::Steps steps = level_.GetLevelTransformations()[id];
  for (const auto& [card_id, step] : history_) {
    if (card_id == id) steps.push_back(step);
  }
  return steps;
}

AffineTransform Model::AffineTransformFor(const Card& card) const {
  return card.AffineTransformOf(TransformsFor(card.id));
}

Map Model::transformedMap() const {
  StepsById moves;
  // Grouping keeps the order of steps within a card but not between cards.
  for (const auto& [card_id, step] : history_) moves[card_id].push_back(step);
  return started_map_.TransformedBy(moves);
}

// The board as the sprites show it, unlike `transformedMap`, which goes by the history. Cards at
// rest are snapped to the grid if there is one; turning or fading cards are taken as they are.
Map Model::VisibleMap() const {
  const std::optional<CentroidMatrix>& grid = diff_detector_.centroid();
  Map board{level_.map.diameter};
  for (const auto& [id, sprite] : card_sprites_) {
    if (!sprite.visible()) continue;
    auto at_rest = grid ? sprite.GetSnappedCard(grid->matrix) : sprite.GetSnappedCard();
    board.cards.push_back(at_rest ? *std::move(at_rest) : sprite.VisibleCard());
  }
  return board;
}

// Filled at first use, from the map that `level_id_` names if that yields a path, else from the
// level's own. The reference must not be kept across `set_level`, which drops the cache.
const PathSet& Model::GetPreviewPath() const {
  if (!cached_preview_path_) {
    if (const auto address = level_id_.GetMapName()) cached_preview_path_ = address->CentroidXor();
    if (!cached_preview_path_) cached_preview_path_ = level_.map.XORPath();
  }
  return *cached_preview_path_;
}

// Follows the order of the level's cards. The pointers lead into `card_sprites_`, so they must not
// outlive a `LoadSprites` that removes their cards.
std::vector<MSprite*> Model::VisibleCardSprites() {
  std::vector<MSprite*> visible;
  for (const Card& card : level_.map.cards) {
    if (MSprite* sprite = FindSprite(card.id); sprite && sprite->visible()) {
      visible.push_back(sprite);
    }
  }
  return visible;
}

void Model::UpdateDeltaTime(float delta_time) {
  for (auto& [id, sprite] : card_sprites_) {
    // This also holds for the update in which the last action completes, so the final state
    // reaches the mesh.
    if (sprite.UpdateWithDeltaTime(delta_time)) meshOutOfDate = true;
  }
}

// True means that a new verdict was reached, not that the level is solved. After a check at 2.00,
// a call at 2.03 is turned away and one at 2.06 goes ahead. Waiting for busy sprites does not
// restart the interval, so the check follows as soon as they rest.
bool Model::CheckMapCompletness(float current_time) {
  if (current_time - diff_detector_.lastTime() < kCheckInterval) return false;
  const auto is_busy = [](const auto& entry) { return entry.second.IsBusy(); };
  if (std::ranges::any_of(card_sprites_, is_busy)) return false;
  return diff_detector_.isMapChanged(transformedMap(), current_time);
}

// Passes on the level, its id and the player, but not the history.
std::shared_ptr<Model> Model::restartedCopy() const {
  return std::make_shared<Model>(level_, level_id_, player_);
}

std::shared_ptr<Model> Model::ModelOf(const LevelIdentifier& id) const {
  std::optional<Level> level = id.GetLevel();
  return level ? std::make_shared<Model>(*std::move(level), id, player_) : nullptr;
}

}  // namespace quorin
