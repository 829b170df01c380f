#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/sprite.h"
#include "interface/scene_kit.h"

namespace quorin {

/// The door to the editor: make a new puzzle, or play the one on somebody's card.
class EditorChapterScene : public Component {
 public:
  struct Parts {
    ButtonShaper& addButton;
    ButtonShaper& playCardButton;
    Text& unlockText;
    TextNotificationNode& errorText;
  };

  EditorChapterScene(Node& node, Parts parts, const ColorScheme& scheme);

  static void TreeTap();
  static void EditNewMap();
  void OpenCard();

  // For development.

  /// Saves the card of a random built-in level to the gallery.
  void ExportRandomLevel(TextNotificationNode& toast) const;
  void showDebug(std::shared_ptr<const Image> image);
  void showDebug(std::vector<Color32> pixels, int width, int height);
  /// Lets `text` stand for half of `duration`, and fades it out in the other half.
  static Routine WaitAndHide(Text& text, float duration);

 private:
  void OnCreate() override;

  void NoEditorMessage();
  void BrowseImages();
  /// No path is a pick that was cancelled.
  void LoadCardImage(const std::optional<std::filesystem::path>& path);
  void LoadBase64(std::string_view text);
  void FailToReadCard();

  Parts parts_;
  ColorScheme scheme_;
};

void BuildEditorChapterScene(Scene& scene);

}  // namespace quorin
