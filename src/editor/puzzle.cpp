#include "editor/puzzle.h"

#include "share/binary_level.h"
#include "share/qr_card.h"

namespace quorin {
namespace {

using Step = Card::Transformation;

/// In square board units. Cards that cancel out still leave slivers along their edges.
constexpr double kLeastArea = 0.4;

/// What all the moves of `card` come to; no steps if it has made none. Whole turns are left out, as
/// enough of them would overflow the level code's counter.
Card::Steps NetSteps(const Card& card, const std::vector<TransformationInfo>& history) {
  bool moved = false;
  bool visible = false;
  int turn = 0;
  for (const auto& [id, step] : history) {
    if (id != card.id) continue;
    moved = true;
    if (step.isVisibility()) visible = step.Bool();
    if (step.IsRotation()) turn = (turn + step.value) % card.sides;
  }
  return moved ? Card::Steps{Step::Visible(visible), Step::Rotate(turn)} : Card::Steps{};
}

}  // namespace

Puzzle Puzzle::OnBoard(const Model& model) {
  Puzzle puzzle{.start = model.startedMap(), .scheme = model.scheme};
  for (const Card& card : puzzle.start.cards) {
    Card::Steps steps = NetSteps(card, model.history());
    if (!steps.empty()) puzzle.solution.Set(card.id, std::move(steps));
  }
  return puzzle;
}

bool Puzzle::HasPicture() const { return Clipping::Area(Target().XORPath()) >= kLeastArea; }

std::string Puzzle::LevelCode() const { return BinaryLevel::encode64(start, solution, scheme); }

std::shared_ptr<const Image> Puzzle::RenderCard() const {
  return QRCard::RenderCard(kExportCardSize, Target(), start, scheme, LevelCode());
}

}  // namespace quorin
