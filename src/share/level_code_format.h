#pragma once

#include <array>
#include <cstdint>

#include "model/card.h"

// A level code is a run of records and nothing else. A record is a type byte, a length byte and
// that many bytes of payload; numbers of two bytes are big-endian. Other players' copies of the
// game speak this format, so it must not change.

namespace quorin {

/// A reader skips any other type.
enum class RecordType : std::uint8_t {
  map_info = 0,         ///< Diameter (2), filing (2). Never written: the standard sizes apply.
  forms = 1,            ///< For each kind of card: a `CardFormRecord` (3).
  shape = 2,            ///< One piece: its figure code, then each lattice point's index plus one.
  cards = 3,            ///< For each card: the index of its form and that of its shape.
  transformations = 4,  ///< For each card that was moved: its index, visible, signed turn (2).
  scheme = 5,           ///< Background, outline and selection, each as red, green and blue.
};

struct CardFormRecord {
  std::array<std::uint8_t, 3> bytes() const {
    const auto [kind, corners] = CardFormExtension::uint8(form);
    return {kind, corners, static_cast<std::uint8_t>(sides)};
  }

  bool operator==(const CardFormRecord&) const = default;

  Card::Form form = Card::Form::button;
  int sides = 1;
};

}  // namespace quorin
