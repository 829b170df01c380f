#pragma once

#include <vector>

#include "model/map.h"

/// The chapters' emblems at size `d`: pieces of the chapter's figure in a ring of dots, one dot for
/// each rotation step. Only their outlines count; whoever draws one chooses its colour.
namespace quorin::AsterismShapes {

Map tetragon(float d);
Map tetragonSame(float d);
Map hexagon(float d);
Map hexagon36(float d);
Map hexagonSame(float d);
Map octagram(float d);
Map octagramSame(float d);
Map octagram4(float d);
Map octagram8(float d);

/// Five rings.
Map test(float d);

/// Crossed pencils, as one card.
Map editor(float d);

/// The board of an emblem of size `d`, wide enough for its dots, with a card for each shape.
Map Board(float d, std::vector<Shape> shapes);

}  // namespace quorin::AsterismShapes
