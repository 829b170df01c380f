#pragma once

#include <memory>
#include <vector>

#include "engine/pointer.h"
#include "engine/scene.h"
#include "gameplay/model.h"
#include "scenes/play/minicard.h"

namespace quorin {

struct Notification;

/// The tray: a tile for each card. A press shows and selects a card, or hides the selected one.
/// The tiles themselves only follow the model's notifications. The node's size is the tray's.
class Minicards : public Component, public PointerHandler {
 public:
  static constexpr float minicardDiameter = 1.25f;

  explicit Minicards(Node& node);

  /// Called once. The tiles pop up one after another.
  void Load(std::shared_ptr<Model> model);

  /// In the order of the rows. A new tile takes the place of the one removed last.
  std::vector<Minicard*> minicards() const;
  /// The tile of that card, or null.
  Minicard* Find(Identifier id) const;

  /// Gives every tile the model's present scheme.
  void UpdateColors();

  /// Remove mode, in which a press takes the card out of a `MutableModel`.
  bool editing() const { return editing_; }
  void set_editing(bool editing);

  /// While it is not touchable, presses fall through to what lies behind.
  void set_touchable(bool touchable) { collider_.set_enabled(touchable); }

  /// Leaves only the tiles of the cards that are shown.
  void Finish();

  void OnPointerDown(const PointerEvent& event) override;

 private:
  Minicard& AddMinicard(const Card& card);
  void Layout();
  void RegisterObservers();
  void SelectedIdChanged(const Notification& note);
  void CardTransformed(const Notification& note);
  void CardChanged(const Notification& note);
  void CardsChanged();
  Minicard* TileAt(Vec2 point) const;
  void Toggle(const Minicard& tile);

  BoxCollider& collider_;
  std::shared_ptr<Model> model_;
  /// Null where a tile was removed.
  std::vector<Minicard*> slots_;
  std::vector<std::size_t> free_slots_;
  bool editing_ = false;
};

/// Adds the tray, "Minicards". It is empty until it is loaded, and is placed with `BesideBoard`.
Minicards& AddMinicards(Scene& scene);

}  // namespace quorin
