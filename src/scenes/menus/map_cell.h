#pragma once

#include <optional>

#include "catalogue/level_identifier.h"
#include "interface/list_cell.h"

namespace quorin {

/// A cell of a chapter's level list: a level's number, its picture once it is solved, or the
/// padlock of a chapter that is not open yet.
class MapCell : public ListCell {
 public:
  using ListCell::ListCell;

  LevelIdentifier levelId;
  MapName mapName;
  /// The rim around the number and the picture.
  Map borderMap;

  void PrepareForReuse() override;
  void Normal() override;
  void Highlighted() override;
  void TapFx() override;

  /// Has a tap open the level.
  void SetupButtonEvent();
  /// Does nothing in a locked chapter.
  void Tap();

  bool hasRecord() const;

  /// Shows the number and, if the level is solved, turns over to its picture.
  void renderIcon();
  void setNumberTexture();
  void setFrontTexture();
  void ShowLock(const Chapter& chapter);

  /// A padlock `d` across, with the emblem of each chapter that opens `chapter` cut into it.
  static PathSet GetLockPatch(float d, const Chapter& chapter);

 private:
  const Level& GetLevel();
  bool IsUnlocked() const;
  /// The room inside the rim.
  float InnerDiameter() const;
  float PictureScale() { return InnerDiameter() / GetLevel().map.diameter; }

  /// False for a level without a grid, which draws nothing.
  bool AddCentroidPreview();
  void AddRegularPreview();
  void AddRim();

  std::optional<Level> level_;
};

}  // namespace quorin
