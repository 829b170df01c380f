#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "editor/card_select_node.h"
#include "gameplay/mutable_model.h"
#include "interface/scene_kit.h"
#include "scenes/play/map_node.h"
#include "scenes/play/minicards.h"
#include "scenes/play/pause_node.h"

namespace quorin {

/// Composes a puzzle. The player adds cards from the palette, arranges them as in play, and exports
/// a card whose target is what the board then shows.
class EditorScene : public Component {
 public:
  static constexpr std::size_t kMaxCards = 12;

  struct Parts {
    MapNode& mapNode;
    Minicards& minicards;
    PauseNode& pauseNode;
    EndlessScrollNode& scrollNode;
    CardSelectNode& palette;
    TextNotificationNode& textNotificationNode;
    ButtonShaper& pauseButton;
    ButtonShaper& shareButton;
    ButtonShaper& schemeButton;
    ButtonShaper& addButton;
    ButtonShaper& removeButton;
  };

  /// Edits the model that `Scenes` hands over.
  EditorScene(Node& node, Parts parts);

  const Model& model() const { return *model_; }

  static void TapFx();
  void addTap();
  void removeModeTap();
  /// Moves on to the next of the six schemes.
  void schemeTap();
  void shareTap();
  void PauseTap();
  void ResumeTap();
  /// Closes the pause strip, else the palette, else clears the selection.
  void bgTap();

  void TreeTap();
  void EditorChapter();
  void Restart();

  /// Writes the card to `path`, for a host that shares files by itself. A file that is there is
  /// replaced only by a complete new one.
  void recvSharepath(const std::filesystem::path& path);

 private:
  /// What the screen is showing besides the board and the tray.
  enum class Mode { kStarting, kComposing, kPalette, kPaused };

  void OnFirstFrame() override;
  void OnFrame(float) override { AutoResize(); }
  void setupScroll();
  Routine StartUp();
  void RegisterObservers();
  void AutoResize();
  void Layout();

  void SetMode(Mode mode);
  void showScrollNode() { SetMode(Mode::kPalette); }
  void hideScrollNode() { SetMode(Mode::kComposing); }
  /// The buttons that give way to the palette.
  std::array<ButtonShaper*, 5> noneScrollButtons() const;
  void SetRemoveMode(bool removing);
  static void trembleAnimation(SKActionBehaviour& runner);

  MutableModel* editable() const { return dynamic_cast<MutableModel*>(model_.get()); }
  void AddCard(const Card& card);
  void deselect() { model_->set_selectedCardId(std::nullopt); }
  void CardsChanged();
  void HistoryChanged() { updateShareButtonState(); }
  void SightChanged() { updateSight(); }
  void updateSight();

  bool canExport() const;
  void updateShareButtonState();
  std::shared_ptr<const Image> qrCardTexture() const;
  void saveCardToGallery();
  void Saved(bool success);
  bool saveQRCardAtFilepath(const std::filesystem::path& path) const;

  Parts parts_;
  std::shared_ptr<Model> model_;
  Mode mode_ = Mode::kStarting;
  VisibleSizeWatcher screen_;
};

void BuildEditorScene(Scene& scene);

}  // namespace quorin
