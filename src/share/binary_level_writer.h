#pragma once

#include "base/bytes.h"
#include "model/color_scheme.h"
#include "model/figure.h"
#include "model/map.h"
#include "share/level_code_format.h"

namespace quorin {

namespace FigureCodeBody {

/// Tells the points of a figure's element.
using ElementTable = PointList (*)(FigureCode code, int element);

/// A shape record without its type byte. Empty when `reference` names no figure.
Bytes packedShapeMatrixPoints(std::uint16_t reference, ElementTable table = subscript);

}  // namespace FigureCodeBody

/// Writes the records of one level code. It refers to its arguments, and must not outlive them.
class BinaryLevelWriter {
 public:
  BinaryLevelWriter(const Map& started_map, const StepsById& transformations,
                    const ColorScheme& scheme,
                    FigureCodeBody::ElementTable table = FigureCodeBody::subscript)
      : cards_(started_map.cards),
        transformations_(transformations),
        scheme_(scheme),
        table_(table) {}

  void build();
  Bytes dataAsArray() const { return data_; }

 private:
  /// The different values among the cards, in the order in which they first appear.
  template <class T>
  struct Distinct {
    void Add(const T& value);

    std::vector<T> values;
    Bytes indexes;  ///< Into `values`, one for each card.
  };

  Distinct<CardFormRecord> uniqueForms() const;
  Distinct<std::uint16_t> uniqueShapes() const;

  void writeCards();
  void writeForms(const std::vector<CardFormRecord>& forms);
  void writeShapes(const std::vector<std::uint16_t>& references);
  void writeCards(ByteView form_indexes, ByteView shape_indexes);
  void writeTransformations();
  void writeScheme();
  void WriteRecord(RecordType type, ByteView payload);

  const std::vector<Card>& cards_;
  const StepsById& transformations_;
  const ColorScheme& scheme_;
  FigureCodeBody::ElementTable table_;
  Bytes data_;
};

}  // namespace quorin
