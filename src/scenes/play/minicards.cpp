/*
 * Keeps a tile for each card of the started map and sets the tiles out in centred rows. A press
 * changes the model, and the tiles follow when its notifications reach the handlers registered by
 * `Load`. A removed tile leaves a null slot for a later one to fill, so the remaining tiles keep
 * their order.
 */
#include "scenes/play/minicards.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "base/list_extensions.h"
#include "gameplay/mutable_model.h"
#include "gameplay/notification_center.h"
#include "interface/node_helpers.h"
#include "model/tiles_pattern.h"
#include "services/sfx.h"

namespace quorin {
namespace {

// 1.2 * 1.25 = 1.5, which leaves a gap of 0.25 between neighbouring tiles.
constexpr float kPitch = 1.2f * Minicards::minicardDiameter;

}  // namespace

Minicards::Minicards(Node& node) : Component(node), collider_(node.Add<BoxCollider>()) {}

void Minicards::Load(std::shared_ptr<Model> model) {
  model_ = std::move(model);
  // Only these first tiles pop up; `CardsChanged` adds later ones without `Arrive`.
  for (const Card& card : model_->startedMap().cards) AddMinicard(card).Arrive();
  Layout();
  RegisterObservers();
}

// Builds a new list without the null slots, so the loops over it need no check.
std::vector<Minicard*> Minicards::minicards() const {
  return ListExtensions::Filter(slots_, [](const Minicard* tile) { return tile != nullptr; });
}

Minicard* Minicards::Find(Identifier id) const {
  for (Minicard* const tile : minicards()) {
    if (tile->card().id == id) return tile;
  }
  return nullptr;
}

void Minicards::UpdateColors() {
  for (Minicard* const tile : minicards()) tile->set_scheme(model_->scheme);
}

void Minicards::set_editing(bool editing) {
  editing_ = editing;
  for (Minicard* const tile : minicards()) tile->set_editing(editing);
}

// Goes by the card's visibility, not by the selection. A tile switched off here keeps its slot.
void Minicards::Finish() {
  for (Minicard* const tile : minicards()) tile->node().set_active(tile->card().visible);
}

Minicard& Minicards::AddMinicard(const Card& card) {
  auto& tile = node().AddChild("MinicardNode" + card.id.ToString()).Add<Minicard>(model_->scheme);
  tile.Initialize(card, model_->startedMap().diameter, minicardDiameter);
  tile.set_editing(editing_);
  // The slot freed last is filled first: after slots 1 and 3 were freed in that order, the next
  // tile goes into 3.
  if (free_slots_.empty()) return *slots_.emplace_back(&tile);
  slots_[free_slots_.back()] = &tile;
  free_slots_.pop_back();
  return tile;
}

void Minicards::Layout() {
  const std::vector<Minicard*> tiles = minicards();
  const auto rows = ListExtensions::ChunkedBy(tiles, PatternExtension::tilesPattern(tiles.size()));
  // Rows run from the top down, centred on the node. Two rows make the height 3, with y at 0.75
  // and then -0.75. In a row of three, 4.5 wide, the tiles stand at -1.5, 0 and 1.5.
  Vec2 size(0, kPitch * rows.size());
  float y = (size.y - kPitch) / 2;
  for (const std::vector<Minicard*>& row : rows) {
    const float width = kPitch * row.size();
    for (std::size_t i = 0; i < row.size(); ++i)
      row[i]->Place({kPitch * (i + 0.5f) - width / 2, y});
    size.x = std::max(size.x, width);
    y -= kPitch;
  }
  node().set_size(size);
}

void Minicards::RegisterObservers() {
  NotificationCenter& center = NotificationCenter::Default();
  Keep(center.AddObserver(Notification::selectedIdChanged,
                          [this](const auto& note) { SelectedIdChanged(note); }));
  Keep(center.AddObserver(Notification::cardTransformed,
                          [this](const auto& note) { CardTransformed(note); }));
  Keep(center.AddObserver(Notification::cardChanged,
                          [this](const auto& note) { CardChanged(note); }));
  Keep(center.AddObserver(Notification::cardsChanged, [this](const auto&) { CardsChanged(); }));
}

void Minicards::SelectedIdChanged(const Notification& note) {
  const auto* id = note.As<Identifier>();
  // A note that carries no id deselects every tile.
  for (Minicard* const tile : minicards()) tile->set_selected(id && *id == tile->card().id);
}

void Minicards::CardTransformed(const Notification& note) {
  const auto* move = note.As<CardMove>();
  Minicard* const tile = move ? Find(move->card.id) : nullptr;
  if (!tile) return;
  const Card::Transformation& step = move->transformation;
  // A move that is no rotation passes 0, so it adds no turn and the tile simply takes the new
  // card.
  tile->TurnTo(move->card, step.IsRotation() ? step.Angle(move->card) : 0, move->duration);
}

void Minicards::CardChanged(const Notification& note) {
  const auto* card = note.As<Card>();
  if (Minicard* const tile = card ? Find(card->id) : nullptr) tile->set_card(*card);
}

// Removes before it adds, so that new cards can use the freed slots: if B leaves A, B, C and D
// comes, the order is A, D, C. The slot is emptied as its node is destroyed, since `minicards`
// would otherwise still hand out that tile.
void Minicards::CardsChanged() {
  const Map& map = model_->startedMap();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i] || map.FindCard(slots_[i]->card().id)) continue;
    std::exchange(slots_[i], nullptr)->node().Destroy();
    free_slots_.push_back(i);
  }
  for (const Card& card : map.cards) {
    if (!Find(card.id)) AddMinicard(card);
  }
  Layout();
}

void Minicards::OnPointerDown(const PointerEvent& event) {
  if (!model_) return;
  const Minicard* const tile = TileAt(NodeHelpers::Local(node(), event.position));
  // Outside remove mode, a press beside the tiles clears the selection. In remove mode it does
  // nothing, and neither does a press on a tile if the model is not a `MutableModel`.
  if (!editing_) return tile ? Toggle(*tile) : model_->set_selectedCardId(std::nullopt);
  auto* const editable = dynamic_cast<MutableModel*>(model_.get());
  if (tile && editable) editable->removeCard(tile->card().id);
}

Minicard* Minicards::TileAt(Vec2 point) const {
  for (Minicard* const tile : minicards()) {
    // Measures from where the node is now, not from its assigned place. The radius is 0.625, and a
    // press exactly on the edge misses.
    if (glm::distance(Vec2(tile->node().position), point) < minicardDiameter / 2) return tile;
  }
  return nullptr;
}

void Minicards::Toggle(const Minicard& tile) {
  const Identifier id = tile.card().id;
  // Worked out before the model is touched, because a change of selection can alter
  // `tile.selected()`. A card that is visible but not selected gets selected and stays visible;
  // only a selected one is hidden.
  const bool show = !tile.selected();
  model_->set_selectedCardId(show ? std::optional(id) : std::nullopt);
  model_->setVisible(show, id);
  Sfx::Play(show ? SFX::cardStayVisible : SFX::cardStayHidden);
}

Minicards& AddMinicards(Scene& scene) { return scene.Add("Minicards").Add<Minicards>(); }

}  // namespace quorin
