#pragma once

#include <optional>
#include <vector>

#include "base/bytes.h"
#include "model/level.h"
#include "share/level_code_format.h"

namespace quorin {

/// Makes a level of a stranger's bytes. Records may come in any order, repeat, or be cut short.
class BinaryLevelReader {
 public:
  /// Reads the records.
  explicit BinaryLevelReader(ByteView data);

  /// The level that they describe, or none and a log line that says why.
  std::optional<Level> build() const;

 private:
  struct Record;
  struct CardEntry {
    std::size_t form;
    std::size_t shape;
  };

  void readMapInfo(const Record& record);
  void readForms(const Record& record);
  void readShape(const Record& record);
  void readCards(const Record& record);
  void readTransformations(const Record& record);
  void readScheme(const Record& record);
  /// A later version of the game may write more kinds of record. They are skipped.
  void readUnknownTLV(const Record&) {}

  /// The cards as the level starts, less those that cannot be built. None, with a log line, if that
  /// leaves nothing or too much.
  std::optional<std::vector<Card>> getStartedCards() const;
  std::optional<Card> StartedCard(CardEntry entry) const;
  std::optional<ColorScheme> Scheme() const;

  float diameter_ = Level::standardSize;
  float filing_ = Level::standardFiling;
  std::vector<CardFormRecord> forms_;
  std::vector<MapRecipe::Element> shapes_;
  std::vector<CardEntry> cards_;
  StepsByIndex transformations_;
  std::vector<Color> colors_;
};

}  // namespace quorin
