/*
 * Checks the figures, their pieces and the grid of cells beneath them. The first two tests run
 * over a table of figures: one puts the cells together into the whole form, the other takes each
 * piece apart into cells and back. The rest cover references, lookups that find nothing, and the
 * counting of cards over a cell.
 */
#include "model/figure.h"

#include <gmock/gmock.h>

#include "geometry/clipping.h"
#include "model/card_form.h"
#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using Form = Card::Form;
using testing::ElementsAre;
using testing::IsEmpty;

struct GridCase {
  const Figure& (*figure)();
  Form form;
  // Also the number of turns tried, so that each orientation of a piece comes up once.
  int sides;
  std::size_t elements;
  std::size_t cells;
};

constexpr GridCase kGrids[] = {{Tetragon, Form::tetragon, 4, 10, 32},
                               {Hexagon36, Form::hexagon, 6, 6, 54},
                               {Octogram, Form::octagram, 8, 15, 80}};

TEST(Figure, TheCellsTileItsForm) {
  for (const auto& [figure, form, sides, elements, cells] : kGrids) {
    EXPECT_EQ(figure().shapes().size(), elements);
    for (const float d : {310, 100}) {
      PathSet all;
      for (const PathSet& cell : figure().getTriangles(d).triangles) {
        // The area is signed, so a cell whose corners run the wrong way round fails too.
        EXPECT_GT(Clipping::Area(cell.at(0)), 0);
        all.push_back(cell.at(0));
      }
      EXPECT_EQ(all.size(), cells);
      EXPECT_NEAR(AreaOfDifference(all, CardFormExtension::Path(form, d)), 0, 0.5) << sides;
    }
  }
}

TEST(Figure, EveryPieceInEveryTurnIsMadeOfWholeCells) {
  for (const auto& [figure, form, sides, elements, cells] : kGrids) {
    const CentroidMatrix& grid = figure().centroid();
    for (const Shape& shape : figure().shapes()) {
      for (int turn = 0; turn < sides; ++turn) {
        const Card card =
            Card(sides, form, shape, true).TransformedBy({Card::Transformation::Rotate(turn)});
        // imprint counts the cards over each cell centre and Xor turns the counts back into an
        // outline. The outline returns unchanged only if it follows cell borders; a piece that cut
        // through a cell would gain or lose area.
        EXPECT_NEAR(AreaOfDifference(grid.Xor(grid.imprint({card})), card.shape.path), 0, 0.5)
            << "element " << shape.ElementIndex() << " of " << sides << ", turn " << turn;
      }
    }
  }
}

TEST(Figure, ReferencesNameTheFigureAndTheElement) {
  // The same outline occurs in both figures, so a path alone does not tell where a shape comes
  // from. The reference does: 20485 is 20480 plus the element's index, 5.
  EXPECT_EQ(Tetragon().shapes()[0].path, Octogram().shapes()[5].path);
  EXPECT_EQ(Octogram().shapes()[5].reference, 20485);
  EXPECT_EQ(Hexagon18().getShape(310, 13).getFigureNumber(), FigureCode::hexagon18);
  EXPECT_EQ(FigureCodeBody::shape(FigureCode::tetragon, {10, 19, 24, 31}, 310).reference, 10240);
  EXPECT_THAT(FigureCodeBody::shapeMatrixPoints(10241), ElementsAre(5, 40, 10, 19, 24, 31));
}

TEST(Figure, WhatDoesNotExistIsEmpty) {
  const FigureCode unknown{41};
  // The tetragon has ten elements, so 10 is the first index past the end, as 15 is for the
  // octogram.
  EXPECT_EQ(Tetragon().getShape(310, 10), Shape());
  EXPECT_EQ(Tetragon().getShape(310, -1), Shape());
  EXPECT_EQ(FigureCodeBody::rawValue(41), FigureCode::none);
  EXPECT_THAT(FigureCodeBody::subscript(FigureCode::octogram, 15), IsEmpty());
  EXPECT_THAT(FigureCodeBody::shape(unknown, {0, 1, 2}, 310).path, IsEmpty());
  EXPECT_THAT(FigureCodeBody::getTriangles(unknown, 310).triangles, IsEmpty());
  EXPECT_THAT(FigureCodeBody::shapeMatrixPoints(0), IsEmpty());
}

TEST(CentroidMatrix, CountsShownCardsStrictlyOverACentre) {
  const CentroidMatrix grid({}, {{{{0, 0}, {3, 0}, {0, 3}}}});
  const Card over{Shape(Box(0, 0, 2, 2))};
  const Card hidden = over.TransformedBy({Card::Transformation::Visible(false)});
  const Card touching{Shape(Box(1, 0, 2, 2))};
  // The triangle's centre is (1, 1). The box shown twice counts 2; the hidden card, the empty
  // shape and the box whose left edge runs through x = 1 add nothing.
  EXPECT_THAT(grid.imprint({over, hidden, touching, Card(Shape()), over}), ElementsAre(2));
}

}  // namespace
}  // namespace quorin
