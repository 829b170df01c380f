#pragma once

#include "base/bytes.h"
#include "model/color_scheme.h"
#include "model/map.h"
#include "share/level_code_format.h"

namespace quorin {

namespace FigureCodeBody {

/// A shape record without its type byte. Empty when `reference` names no figure.
Bytes packedShapeMatrixPoints(std::uint16_t reference);

}  // namespace FigureCodeBody

/// Writes the records of one level code. It refers to its arguments, and must not outlive them.
class BinaryLevelWriter {
 public:
  BinaryLevelWriter(const Map& started_map, const StepsById& transformations,
                    const ColorScheme& scheme)
      : cards_(started_map.cards), transformations_(transformations), scheme_(scheme) {}

  /// Tells the points of a piece from its reference.
  using Packer = Bytes (*)(std::uint16_t reference);

  Bytes build(Packer pack = FigureCodeBody::packedShapeMatrixPoints);

 private:
  void writeCards(Packer pack);
  void writeForms(const std::vector<CardFormRecord>& forms);
  void writeShapes(const std::vector<std::uint16_t>& references, Packer pack);
  void writeTransformations();
  void writeScheme();
  void WriteRecord(RecordType type, ByteView payload);

  const std::vector<Card>& cards_;
  const StepsById& transformations_;
  const ColorScheme& scheme_;
  Bytes data_;
};

}  // namespace quorin
